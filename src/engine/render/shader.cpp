/*
 * Turns a shader file into complete vertex and fragment sources, and collects its uniforms on the
 * way. The constructor puts the pipeline's fragment stage first and then copies the file line by
 * line, while `ReadDeclaration` parses and rewrites the lines that declare uniforms. Nothing is
 * compiled here.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/base/error.h"

namespace quillabo {
namespace {

/// Indexed by the number of components.
constexpr std::array<std::string_view, 5> uniformTypes = {"sampler2D", "float", "vec2", "vec3", "vec4"};

}  // namespace

// The file name is built from `m_name`, so that member must stay declared first. The `#line`
// directive makes the compiler count lines from the start of the shader's own text.
Shader::Shader(const Content& content, std::string name)
    : m_name(std::move(name)),
      m_file(fmt::format("shaders/{}.glsl", m_name)),
      m_vertexSource(content.Read("shaders/pipeline/vertex.glsl")),
      m_fragmentSource(content.Read("shaders/pipeline/fragment.glsl") + "#line 1\n") {
    std::istringstream lines(content.Read(m_file));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // One line in gives one line out, which keeps compiler messages in step with the file. An
        // indented declaration is copied as it is and not noted.
        m_fragmentSource += line.starts_with("uniform ") ? ReadDeclaration(line, lineNumber) : line;
        m_fragmentSource += '\n';
    }
}

const Shader::Uniform* Shader::FindUniform(PropertyId id) const {
    const auto found = std::ranges::find(m_uniforms, id, &Uniform::id);
    return found == m_uniforms.end() ? nullptr : &*found;
}

// Notes a line such as `uniform vec2 _Size = vec2(1.0, 2.0);` and returns it without the initial value, which
// OpenGL ES does not allow.
std::string Shader::ReadDeclaration(const std::string& line, int lineNumber) {
    std::string declaration = line.substr(0, line.find(';'));
    std::ranges::replace_if(
        declaration, [](char letter) { return letter == '(' || letter == ')' || letter == ','; }, ' ');
    std::istringstream words(declaration);
    std::string keyword, type, name, equals, constructor;
    words >> keyword >> type >> name >> equals;

    const auto known = std::ranges::find(uniformTypes, type);
    // The position in the table is the number of components: `vec2` gives 2 and `sampler2D` 0. An
    // unknown type gives 5, but is rejected below before the uniform is stored.
    Uniform uniform{name, name, static_cast<int>(known - uniformTypes.begin())};
    bool valid = known != uniformTypes.end() && !name.empty() && (equals.empty() || equals == "=");
    if (valid && !equals.empty()) {
        if (uniform.components > 1) words >> constructor;
        std::vector<float> numbers;
        for (float number = 0; words >> number;) numbers.push_back(number);
        // Reaching the end of the text shows that no stray word stopped the loop. A single number
        // fills all components: `vec3(0.5)` becomes 0.5, 0.5, 0.5, while `vec3(1.0, 2.0)` is
        // refused.
        valid = words.eof() && (numbers.size() == 1 || std::ssize(numbers) == uniform.components);
        for (int i = 0; valid && i < uniform.components; ++i)
            uniform.initial[i] = numbers[static_cast<size_t>(i) % numbers.size()];
    }
    if (!valid)
        throw Error("{}:{}: expected `uniform float|vec2|vec3|vec4|sampler2D NAME [= VALUE];`", m_file, lineNumber);
    if (m_uniforms.size() == maxUniforms)
        throw Error("{}:{}: a shader may have {} uniforms at most", m_file, lineNumber, maxUniforms);
    m_uniforms.push_back(std::move(uniform));
    return "uniform " + type + " " + name + ";";
}

}  // namespace quillabo
