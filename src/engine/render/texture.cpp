/*
 * Manages a picture on its way from a decoder to the back end. `Prefetch` can decode on a worker
 * thread; the first `Upload` goes through `Create`, which takes that result or decodes on the
 * spot. Later uploads send just the rectangle that `Write` has marked. Main memory holds straight
 * alpha and the back end premultiplied, so pixels are converted whenever they cross over.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/base/error.h"
#include "engine/render/picture_file.h"

namespace quillabo {

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, std::string name, TextureOptions options) {
    const PixelRect area = MeasurePicture(bytes, name);
    // The bytes are shared because decoders are copied, into `CheckedDecoder` for one, and each
    // copy would otherwise duplicate the whole file.
    auto decoder = [bytes = std::make_shared<std::string>(std::move(bytes)), name] {
        return DecodePicture(*bytes, name);
    };
    return std::make_shared<Texture>(std::move(name), area.width, area.height, std::move(decoder), options);
}

Texture::Texture(int width, int height) : m_area{0, 0, width, height}, m_regionsToExamine{m_area} {
    if (m_area.empty() || width > Bitmap::maxSide || height > Bitmap::maxSide)
        throw Error("a texture cannot be {} x {} pixels", width, height);
}

Texture::Texture(Bitmap pixels, TextureOptions options) : Texture(pixels.width(), pixels.height()) {
    m_options = options;
    m_pixels = std::move(pixels);
}

Texture::Texture(std::string name, int width, int height, Decoder decoder, TextureOptions options)
    : Texture(width, height) {
    m_name = std::move(name);
    m_options = options;
    m_decoder = std::move(decoder);
}

Bitmap Texture::ReadPixels() const {
    // A readable texture that has not been decoded yet has no pixels here and falls through to its
    // decoder.
    if (readable() && !m_pixels.empty()) return m_pixels;
    if (!m_decoder) throw Error("the texture \"{}\" is not readable", m_name);
    return CheckedDecoder()();
}

void Texture::Write(const Bitmap& pixels, int x, int y) {
    if (!readable()) throw Error("the texture \"{}\" is not readable", m_name);
    if (m_pixels.empty()) {
        m_pixels = ReadPixels();
        // A prefetched result would win over `m_pixels` in `Create` and lose what is written here.
        // Dropping it waits for a worker that is still decoding.
        m_prefetched = {};
    }
    m_pixels.Paste(pixels, x, y);
    m_changed = m_changed.Union(m_area.Intersection({x, y, pixels.width(), pixels.height()}));
    // The new pixels may be transparent, so earlier findings no longer hold.
    m_opaqueRegions.clear();
}

void Texture::Prefetch() {
    if (m_decoder && m_pixels.empty() && !m_handle && !m_prefetched.valid()) {
        // The worker gets copies and never touches this object. Regions added after this point are
        // not examined by it.
        m_prefetched =
            std::async(std::launch::async, [decode = CheckedDecoder(), keep = readable(),
                                            regions = m_regionsToExamine] { return Prepare(decode(), keep, regions); });
    }
}

bool Texture::decoding() const {
    return m_prefetched.valid() && m_prefetched.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool Texture::IsOpaque(const PixelRect& region) const {
    return std::ranges::find(m_opaqueRegions, region) != m_opaqueRegions.end();
}

TextureId Texture::Upload(Graphics& graphics) {
    if (!m_handle) {
        Create(graphics);
    } else if (!m_changed.empty()) {
        // Cropping makes a copy, so premultiplying leaves the straight pixels in `m_pixels` as
        // they are.
        Bitmap patch = m_pixels.Crop(m_changed);
        patch.Premultiply();
        graphics.WriteTexture(m_handle->id(), m_changed, patch.pixels().data());
    }
    m_changed = {};
    if (m_uploadedWrap != m_options.wrap) {
        m_uploadedWrap = m_options.wrap;
        graphics.SetWrap(m_handle->id(), m_uploadedWrap);
    }
    return m_handle->id();
}

Texture::Prepared Texture::Prepare(Bitmap pixels, bool readable, std::vector<PixelRect> regions) {
    std::erase_if(regions, [&](const PixelRect& region) { return !pixels.IsOpaque(region); });
    // Must be copied before the next line, as premultiplying loses colour precision where alpha is
    // low.
    Bitmap straight = readable ? pixels : Bitmap();
    pixels.Premultiply();
    return {std::move(pixels), std::move(straight), std::move(regions)};
}

Texture::Decoder Texture::CheckedDecoder() const {
    return [decode = m_decoder, name = m_name, area = m_area] {
        Bitmap pixels = decode();
        // Regions and the upload rely on the size given at construction, so a decoder that
        // delivers another one is an error.
        if (pixels.area() != area)
            throw Error("{}: expected a picture of {} x {} pixels", name, area.width, area.height);
        return pixels;
    };
}

void Texture::Create(Graphics& graphics) {
    // Without a back end that draws, or without any source of pixels, as for a render texture,
    // only the size is passed on.
    if (!graphics.draws() || (m_pixels.empty() && !m_decoder)) {
        m_handle.emplace(graphics, width(), height(), nullptr);
        return;
    }
    Prepared prepared;
    try {
        // `get` also rethrows here what the decoder threw on the worker.
        prepared = m_prefetched.valid() ? m_prefetched.get()
                                        : Prepare(m_pixels.empty() ? CheckedDecoder()() : std::move(m_pixels),
                                                  readable(), m_regionsToExamine);
    } catch (const Error&) {
        // Having a handle stops later uploads from decoding the damaged picture again, so the
        // error is raised once and not in every frame.
        m_handle.emplace(graphics, 1, 1, nullptr);
        throw;
    }
    m_handle.emplace(graphics, width(), height(), prepared.premultiplied.pixels().data());
    // Empty unless the texture is readable, which frees the main memory.
    m_pixels = std::move(prepared.straight);
    m_opaqueRegions = std::move(prepared.opaqueRegions);
}

Bitmap RenderTexture::ReadBack(Graphics& graphics, const PixelRect& region) {
    Bitmap result(region.width, region.height);
    if (const PixelRect inside = region.Intersection(area()); !inside.empty()) {
        Bitmap part(inside.width, inside.height);
        graphics.ReadPixels(Upload(graphics), inside, part.pixels().data());
        part.Unpremultiply();
        // A region that starts at x = -5 has its inside part at 0, which is pasted at 5; the rest
        // of the result stays untouched.
        result.Paste(part, inside.x - region.x, inside.y - region.y);
    }
    return result;
}

}  // namespace quillabo
