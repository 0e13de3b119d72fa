/*
 * Builds a shader's GL program and feeds it for each draw. Build links the two stages, fixes the
 * texture units of the built-in samplers and looks up where the uniforms are; Use then relies on
 * those locations and on the shader's uniforms keeping their order. A failed build leaves the id
 * at 0, which Use answers with false.
 */
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace quillabo {
namespace {

constexpr GLint mainUnit = 0;
constexpr GLint maskUnit = 1;
// The shader's own textures are numbered from here, clear of the main texture and the mask.
constexpr GLint firstFreeUnit = 2;

// Stages and programs report failure alike, each through its own pair of calls.
void ThrowUnless(GLuint id, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
                 void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const Shader& shader) {
    GLint succeeded = GL_FALSE;
    getStatus(id, status, &succeeded);
    if (succeeded) return;
    // A longer message is cut to 1023 characters and its terminator.
    char log[1024]{};
    getLog(id, sizeof log, nullptr, log);
    throw Error("{}: {}", shader.file(), log);
}

void Attach(GLuint program, GLenum kind, const std::string& source, bool masked, const Shader& shader) {
    // GLSL wants the version line before all else, so a shader's source must not bring its own.
    const char* parts[] = {"#version 300 es\n", masked ? "#define MASKED\n" : "", source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, std::size(parts), parts, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // Takes effect when the program goes.

    ThrowUnless(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader);
}

void BindTexture(GLint unit, TextureId texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

void GlProgram::Build(const Shader& shader, bool masked) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, shader.vertexSource(), masked, shader);
    Attach(program, GL_FRAGMENT_SHADER, shader.fragmentSource(), masked, shader);
    glLinkProgram(program);
    ThrowUnless(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader);

    // Set only after linking has succeeded, since a nonzero id is what marks the program as
    // usable.
    m_id = program;
    glUseProgram(m_id);
    // Uniforms are set on the program in use, hence the call before. The values stay with the
    // program, so Use need not repeat them. A sampler the shader lacks has location -1, which GL
    // ignores.
    glUniform1i(glGetUniformLocation(m_id, "_MainTex"), mainUnit);
    glUniform1i(glGetUniformLocation(m_id, "clipMask"), maskUnit);
    m_worldToClip = glGetUniformLocation(m_id, "worldToClip");
    for (size_t i = 0; i < shader.uniforms().size(); ++i)
        m_locations[i] = glGetUniformLocation(m_id, shader.uniforms()[i].name.c_str());
}

bool GlProgram::Use(const DrawCall& call) const {
    if (m_id == 0) return false;
    glUseProgram(m_id);
    glUniformMatrix4fv(m_worldToClip, 1, GL_FALSE, &call.worldToClip[0].x);

    // Only texture uniforms, those with 0 components, take up a unit: a texture, a float and
    // another texture get units 2 and 3, with none for the float.
    GLint unit = firstFreeUnit;
    const auto uniforms = call.state.shader->uniforms();
    for (size_t i = 0; i < uniforms.size(); ++i) {
        const DrawState::Value& value = call.state.values[i];
        if (uniforms[i].components == 0) {
            BindTexture(unit, value.texture);
            glUniform1i(m_locations[i], unit++);
        } else {
            // One to four components pick entries 0 to 3.
            constexpr std::array setters = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
            setters[static_cast<size_t>(uniforms[i].components - 1)](m_locations[i], 1, &value.numbers.x);
        }
    }
    BindTexture(maskUnit, call.mask);
    // Bound last, so that unit 0 is left active and later texture uploads disturb no other unit.
    BindTexture(mainUnit, call.state.mainTexture);
    return true;
}

}  // namespace quillabo
