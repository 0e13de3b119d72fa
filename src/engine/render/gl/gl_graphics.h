// The OpenGL ES 3.0 back end.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl/gl_program.h"
#include "engine/render/graphics.h"

namespace quillabo {

/// A GL context, of a window or of none.
class GlContext {
public:
    virtual ~GlContext() = default;
    /// Called before every use, and so cheap when the context is current already.
    virtual void MakeCurrent() = 0;
};

class GlGraphics final : public Graphics {
public:
    /// Everything that it creates goes with the context.
    explicit GlGraphics(std::unique_ptr<GlContext> context);

    bool draws() const override { return true; }
    void WriteTexture(TextureId texture, const PixelRect& region, const Pixel* pixels) override;
    void SetWrap(TextureId texture, TextureWrap wrap) override;
    void Compile(const Shader& shader, bool masked) override;
    void Clear(TextureId target, const PixelRect& region, Color color) override;
    void Draw(const DrawCall& call) override;
    void ReadPixels(TextureId target, const PixelRect& region, Pixel* pixels) override;

private:
    TextureId CreateTexture(int width, int height, const Pixel* pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BindTarget(TextureId target);

    std::unique_ptr<GlContext> m_context;
    bool m_inSoftware = false;
    TextureId m_target = Surface::window;
    std::unordered_map<TextureId, unsigned> m_framebuffers;
    std::map<std::string, GlProgram> m_programs[2];  // By shader name; without and with a mask.
};

}  // namespace quillabo
