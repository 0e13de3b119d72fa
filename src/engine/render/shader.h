// A way of colouring pixels: a file of content/shaders/ that defines `vec4 Shade()`, joined to the pipeline's own
// stages. content/shaders/pipeline/fragment.glsl says what such a file can use.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/property_block.h"

namespace quillabo {

class Content;

class Shader {
public:
    static constexpr size_t maxUniforms = 12;

    /// A value that the shader takes from materials and property blocks.
    struct Uniform {
        std::string name;
        PropertyId id;
        int components = 0;  // 1 to 4 numbers, or 0 for a texture, which is white unless set.
        Vec4 initial{};
    };

    /// Reads content/shaders/NAME.glsl. It is compiled when it is first drawn with.
    Shader(const Content& content, std::string name);

    const std::string& name() const { return m_name; }
    const std::string& file() const { return m_file; }
    const std::string& vertexSource() const { return m_vertexSource; }
    const std::string& fragmentSource() const { return m_fragmentSource; }
    std::span<const Uniform> uniforms() const { return m_uniforms; }
    const Uniform* FindUniform(PropertyId id) const;

private:
    std::string ReadDeclaration(const std::string& line, int lineNumber);

    std::string m_name;
    std::string m_file;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::vector<Uniform> m_uniforms;
};

}  // namespace quillabo
