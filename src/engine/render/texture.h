// A picture to draw with. Its size is known at once, but it is decoded and uploaded only for a run that draws.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/graphics.h"

namespace quillabo {

struct TextureOptions {
    bool readable = false;  // Keep the pixels in main memory after the upload, for `ReadPixels` and `Write`.
    TextureWrap wrap = TextureWrap::Clamp;
};

class Texture {
public:
    /// Makes the pixels. It may be called on a worker thread.
    using Decoder = std::function<Bitmap()>;

    /// The bytes of a PNG or JPEG file. Throws when they are cut short or no picture.
    static std::shared_ptr<Texture> FromBytes(std::string bytes, std::string name, TextureOptions options = {});

    explicit Texture(Bitmap pixels, TextureOptions options = {.readable = true});
    Texture(std::string name, int width, int height, Decoder decoder, TextureOptions options = {});
    virtual ~Texture() = default;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int width() const { return m_area.width; }
    int height() const { return m_area.height; }
    Vec2 size() const { return {m_area.width, m_area.height}; }
    const PixelRect& area() const { return m_area; }
    bool readable() const { return m_options.readable; }
    TextureWrap wrap() const { return m_options.wrap; }
    void setWrap(TextureWrap wrap) { m_options.wrap = wrap; }

    /// A copy of the pixels. Works for readable textures and, by decoding again, for those made from files.
    Bitmap ReadPixels() const;
    /// Replaces pixels of a readable texture; the bottom-left corner of `pixels` goes to (x, y).
    void Write(const Bitmap& pixels, int x = 0, int y = 0);

    /// Starts decoding on a worker thread, so that the first frame that shows the picture need not wait.
    void Prefetch();
    /// Whether `Upload` would have to wait for that.
    bool decoding() const;

    /// Asks that the decoder find out whether a region is free of transparency. The whole area is always examined.
    void ExamineOpacity(const PixelRect& region) { m_regionsToExamine.push_back(region); }
    /// Whether an examined region can be drawn without blending. Known once the texture is uploaded.
    bool IsOpaque(const PixelRect& region) const;

    /// The back end's copy, brought up to date. A damaged picture throws once, and is transparent from then on.
    TextureId Upload(Graphics& graphics);

protected:
    /// A transparent texture that exists only in the back end.
    Texture(int width, int height);

private:
    struct Prepared {
        Bitmap premultiplied;
        Bitmap straight;  // Only for a readable texture.
        std::vector<PixelRect> opaqueRegions;
    };

    static Prepared Prepare(Bitmap pixels, bool readable, std::vector<PixelRect> regions);
    Decoder CheckedDecoder() const;
    void Create(Graphics& graphics);

    std::string m_name;
    PixelRect m_area;
    TextureOptions m_options;
    Decoder m_decoder;
    Bitmap m_pixels;
    PixelRect m_changed;
    std::vector<PixelRect> m_regionsToExamine;
    std::vector<PixelRect> m_opaqueRegions;
    std::future<Prepared> m_prefetched;
    std::optional<Graphics::TextureHandle> m_handle;
    TextureWrap m_uploadedWrap = TextureWrap::Clamp;
};

/// A texture to draw into, with a camera or with ImmediateDraw. It starts transparent.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    Surface surface(Graphics& graphics) { return {Upload(graphics), area()}; }

    /// What has been drawn into a region, with straight alpha. Outside the texture it is transparent.
    Bitmap ReadBack(Graphics& graphics, const PixelRect& region);
    Bitmap ReadBack(Graphics& graphics) { return ReadBack(graphics, area()); }
};

}  // namespace quillabo
