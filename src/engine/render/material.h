// A shader with values for its properties, and the blend factors to draw with.
#pragma once

#include <memory>
#include <string>

#include "engine/render/blend.h"
#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace quillabo {

class Material : public PropertyBlock {
public:
    /// Without a shader it draws as plain sprites do. The shader's initial values become the material's.
    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = {});

    /// A copy to change freely, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return m_shader; }

    /// "_Color". It tints everything drawn, unless the shader declares the property and so uses it in its own way.
    Color color() const { return GetColor(shader_property::color); }
    void setColor(Color color) { SetColor(shader_property::color, color); }

    /// "_MainTex", for geometry that brings no texture of its own.
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(shader_property::mainTexture); }
    void setMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(shader_property::mainTexture, std::move(texture));
    }

    /// "_BlendSrc" and "_BlendDst".
    Blend blend() const;
    void setBlend(Blend blend);

private:
    std::shared_ptr<Shader> m_shader;
    std::string m_name;
};

}  // namespace quillabo
