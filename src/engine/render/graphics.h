// The narrow interface between the engine and whatever draws: OpenGL ES in the game, nothing in a headless run.
// All pixels that cross it have premultiplied alpha. Only the Batcher and Texture talk to it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/blend.h"
#include "engine/render/shader.h"

namespace quillabo {

class World;

using TextureId = uint32_t;

enum class TextureWrap { Clamp, Repeat, Mirror };

/// Where drawing goes: a part of a texture, or of the window.
struct Surface {
    static constexpr TextureId window = 0;

    TextureId target = window;
    PixelRect viewport;
};

struct GpuVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

/// What the triangles of one draw call have in common.
struct DrawState {
    struct Value {
        Vec4 numbers{};
        TextureId texture = 0;
        bool operator==(const Value&) const = default;
    };

    const Shader* shader = nullptr;
    TextureId mainTexture = 0;
    Blend blend;
    std::array<Value, Shader::maxUniforms> values;  // One for each of the shader's uniforms.
};

struct DrawCall {
    const Surface& surface;
    const Mat4& worldToClip;
    PixelRect scissor;
    TextureId mask;  // Its alpha, pixel for pixel of the surface, scales what is drawn. 0 for none.
    const DrawState& state;
    std::span<const GpuVertex> vertices;
    std::span<const uint32_t> indices;
};

class Graphics {
public:
    /// Owns a texture of the back end. It may safely outlive the back end.
    class TextureHandle {
    public:
        TextureHandle(Graphics& graphics, int width, int height, const Pixel* pixels);
        TextureHandle(const TextureHandle&) = delete;
        TextureHandle& operator=(const TextureHandle&) = delete;
        ~TextureHandle();

        TextureId id() const { return m_id; }

    private:
        TextureId m_id;
        std::weak_ptr<std::vector<TextureId>> m_released;
    };

    /// A world that is given no back end draws nothing.
    static std::unique_ptr<Graphics> CreateDefault(World&);
    virtual ~Graphics() = default;

    /// False when nothing will ever be seen, so that pictures need not be decoded.
    virtual bool draws() const = 0;

    virtual void WriteTexture(TextureId texture, const PixelRect& region, const Pixel* pixels) = 0;
    virtual void SetWrap(TextureId texture, TextureWrap wrap) = 0;
    /// Makes a shader ready for `Draw`, with or without a mask. One that does not compile throws once, then draws
    /// nothing.
    virtual void Compile(const Shader& shader, bool masked) = 0;
    virtual void Clear(TextureId target, const PixelRect& region, Color color) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual void ReadPixels(TextureId target, const PixelRect& region, Pixel* pixels) = 0;

    /// Frees the textures whose handles are gone. They wait for this because a pending batch may still use them.
    void FreeReleasedTextures();
    int liveTextures() const { return m_liveTextures; }

private:
    /// Without pixels the texture is transparent.
    virtual TextureId CreateTexture(int width, int height, const Pixel* pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    std::shared_ptr<std::vector<TextureId>> m_released = std::make_shared<std::vector<TextureId>>();
    int m_liveTextures = 0;
};

/// Draws nothing, and reads back transparent pixels.
class NullGraphics final : public Graphics {
public:
    bool draws() const override { return false; }
    void WriteTexture(TextureId, const PixelRect&, const Pixel*) override {}
    void SetWrap(TextureId, TextureWrap) override {}
    void Compile(const Shader&, bool) override {}
    void Clear(TextureId, const PixelRect&, Color) override {}
    void Draw(const DrawCall&) override {}
    void ReadPixels(TextureId, const PixelRect&, Pixel*) override {}

private:
    TextureId CreateTexture(int, int, const Pixel*) override { return ++m_lastTexture; }
    void DestroyTexture(TextureId) override {}

    TextureId m_lastTexture = 0;
};

}  // namespace quillabo
