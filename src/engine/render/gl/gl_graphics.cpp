/*
 * Carries out the engine's drawing on OpenGL ES, with the context made current before GL is
 * touched. A texture can be a target as well as a source: BindTarget gives it a framebuffer the
 * first time it is cleared, drawn into or read, and DestroyTexture takes both away. Draw looks up
 * a program that Compile must have entered before, by shader name and by whether there is a mask.
 * The scissor test stays on throughout, so clears and draws set their own region first.
 */
#include "engine/render/gl/gl_graphics.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <utility>

namespace quillabo {
namespace {

// The factor's numeric value is the index, so this table has to keep the order of the enumeration,
// and a new factor needs its entry at the same place.
GLenum ToGl(BlendFactor factor) {
    constexpr GLenum factors[] = {GL_ZERO,
                                  GL_ONE,
                                  GL_DST_COLOR,
                                  GL_SRC_COLOR,
                                  GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA,
                                  GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA,
                                  GL_SRC_ALPHA_SATURATE,
                                  GL_ONE_MINUS_SRC_ALPHA};
    return factors[static_cast<int>(factor)];
}

// Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0. The offset
// is in bytes from the start of the bound array buffer, which GL takes in the guise of a pointer.
void DescribeAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void Scissor(const PixelRect& region) {
    glScissor(region.x, region.y, region.width, region.height);
}

}  // namespace

GlGraphics::GlGraphics(std::unique_ptr<GlContext> context) : m_context(std::move(context)) {
    m_context->MakeCurrent();
    m_inSoftware = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    // There is one vertex layout and one pair of buffers, bound for good.
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // This has to come before the attributes are described, because each attribute remembers the
    // array buffer that is bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Vertex shaders have to take their position, uv and colour at locations 0, 1 and 2.
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

TextureId GlGraphics::CreateTexture(int width, int height, const Pixel* pixels) {
    m_context->MakeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter wants mipmaps. There is only level 0 here, so without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SetWrap(texture, TextureWrap::Clamp);
    // Null pixels leave the storage undefined, so it is cleared through a framebuffer. This also
    // makes the new texture the current target.
    if (!pixels) Clear(texture, {0, 0, width, height}, Color::clear);
    return texture;
}

void GlGraphics::DestroyTexture(TextureId texture) {
    m_context->MakeCurrent();
    // Taking the entry out of the map matters because GL may give the same number to a later
    // texture, which must then get a framebuffer of its own.
    if (const auto framebuffer = m_framebuffers.extract(texture)) glDeleteFramebuffers(1, &framebuffer.mapped());
    glDeleteTextures(1, &texture);
}

void GlGraphics::WriteTexture(TextureId texture, const PixelRect& region, const Pixel* pixels) {
    m_context->MakeCurrent();
    glBindTexture(GL_TEXTURE_2D, texture);
    // The source rows follow each other without gaps. At four bytes a pixel they always meet GL's
    // default row alignment of four.
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void GlGraphics::SetWrap(TextureId texture, TextureWrap wrap) {
    // In the order of TextureWrap: Clamp, Repeat, Mirror.
    constexpr GLint modes[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    m_context->MakeCurrent();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, modes[static_cast<int>(wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, modes[static_cast<int>(wrap)]);
}

void GlGraphics::Compile(const Shader& shader, bool masked) {
    // The entry goes in before the build. If Build throws, an empty program stays behind, so that
    // later calls don't try again and Draw skips the shader.
    if (const auto [program, isNew] = m_programs[masked].try_emplace(shader.name()); isNew) {
        m_context->MakeCurrent();
        program->second.Build(shader, masked);
    }
}

void GlGraphics::Clear(TextureId target, const PixelRect& region, Color color) {
    BindTarget(target);
    // A clear heeds the scissor and not the viewport, so this alone confines it to the region.
    Scissor(region);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlGraphics::Draw(const DrawCall& call) {
    BindTarget(call.surface.target);
    // The index is 0 without a mask and 1 with one. A shader that was never compiled for that case
    // makes `at` throw, while one that failed to build returns false here.
    if (!m_programs[call.mask != 0].at(call.state.shader->name()).Use(call)) return;
    const PixelRect& viewport = call.surface.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Scissor(call.scissor);
    // One and Zero give source * 1 + destination * 0, which is plain replacement, so blending can
    // be switched off.
    if (const Blend blend = call.state.blend; blend == Blend{BlendFactor::One, BlendFactor::Zero}) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(ToGl(blend.source), ToGl(blend.destination));
    }
    // The whole store is replaced for each call, so no data has to be kept from one draw to the
    // next.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertices.size_bytes()), call.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.indices.size_bytes()), call.indices.data(),
                 GL_STREAM_DRAW);
    // The null pointer is offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlGraphics::ReadPixels(TextureId target, const PixelRect& region, Pixel* pixels) {
    BindTarget(target);
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlGraphics::BindTarget(TextureId target) {
    m_context->MakeCurrent();
    // A software renderer keeps a work list for each pass that overlaps another, and with it that pass's textures,
    // even deleted ones, until as many overlap again. Taking the passes one at a time leaves it a single list.
    if (std::exchange(m_target, target) != target && m_inSoftware) glFinish();
    if (target == Surface::window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    const auto [entry, isNew] = m_framebuffers.try_emplace(target);
    if (isNew) glGenFramebuffers(1, &entry->second);
    glBindFramebuffer(GL_FRAMEBUFFER, entry->second);
    // The attachment is kept by the framebuffer, so it is made once, after the framebuffer is
    // bound.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
}

}  // namespace quillabo
