/*
 * Converts between a sprite's design pixels, its region in the texture and texture coordinates.
 * Nearly all of it rests on `Remap`, which carries a point from one rectangle to the same relative
 * place in another. `Map` clips a part of the picture to the pixels that are stored, and
 * `ToTexture` rebuilds the untrimmed picture by sampling them.
 */
#include "engine/render/sprite.h"

#include "engine/base/error.h"

namespace quillabo {
namespace {

// With x from 1..5 to 10..30, the point 3 lies halfway and becomes 20. `from` needs a width and a
// height other than zero.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    return to.min() + (point - from.min()) / from.size() * to.size();
}

const Texture& Required(const std::shared_ptr<Texture>& texture) {
    if (!texture) throw Error("a sprite needs a texture");
    return *texture;
}

/// Bilinear, at a point in pixels.
Color Sample(const Bitmap& pixels, Vec2 point) {
    // Pixel centres lie at halves, hence the shift: x = 2.0 gives corner 1 and along 0.5, an even
    // mix of pixels 1 and 2. Clamping repeats the border pixels at the edges.
    const Vec2 corner = glm::floor(point - 0.5f), along = point - 0.5f - corner;
    const auto at = [&](int dx, int dy) {
        return pixels
            .at(std::clamp(static_cast<int>(corner.x) + dx, 0, pixels.width() - 1),
                std::clamp(static_cast<int>(corner.y) + dy, 0, pixels.height() - 1))
            .ToColor();
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), along.x), Lerp(at(0, 1), at(1, 1), along.x), along.y);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot) {
    const Vec2 size = Required(texture).size();
    return Create(std::move(texture), Rect{0, 0, size.x, size.y}, pivot);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect region, Vec2 pivot) {
    const Rect box{-pivot.x * region.width, -pivot.y * region.height, region.width, region.height};
    // Copied before the next line moves the texture away.
    std::string name = Required(texture).name();
    return std::make_shared<Sprite>(std::move(name), std::move(texture), Layout{region, box, box});
}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, const Layout& layout)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_layout(layout) {
    const Vec2 size = Required(m_texture).size();
    m_uv = Rect::Between(region().min() / size, region().max() / size);
}

Rect Sprite::bounds() const {
    return Rect::Between(box().min() / pixelsPerUnit, box().max() / pixelsPerUnit);
}

Vec2 Sprite::UvAt(Vec2 point) const {
    return Remap(point, trimmed(), m_uv);
}

std::optional<Quad> Sprite::Map(const Rect& part, const Rect& destination) const {
    // If x of `part` runs 0..100, `trimmed` 20..60 and `destination` 0..50, the quad covers
    // 10..30, so the trimmed margins stay empty instead of being stretched over.
    const Vec2 low = glm::max(part.min(), trimmed().min());
    const Vec2 high = glm::min(part.max(), trimmed().max());
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Quad{Rect::Between(Remap(low, part, destination), Remap(high, part, destination)),
                Rect::Between(UvAt(low), UvAt(high))};
}

std::shared_ptr<Texture> Sprite::ToTexture(TextureOptions options) const {
    const glm::ivec2 extent = glm::max(glm::round(size()), 1.0f);
    // Holds a copy of the sprite, because the decoder may run later, on another thread, when the
    // original has changed or gone.
    auto cutOut = [sprite = *this, extent] {
        const Rect& region = sprite.region();
        Bitmap stored = sprite.m_texture->ReadPixels().Crop(PixelRect::From(region));
        // Mixing premultiplied colours keeps the hidden colour of transparent pixels out of the
        // edges. It is undone at the end, since a decoder returns straight alpha.
        stored.Premultiply();
        Bitmap picture(extent.x, extent.y);
        for (int y = 0; y < extent.y; ++y) {
            for (int x = 0; x < extent.x; ++x) {
                const Vec2 point = sprite.box().min() + Vec2(x, y) + 0.5f;
                if (!sprite.trimmed().Contains(point)) continue;
                // The region's corner is subtracted because `stored` was cropped to it and starts
                // at zero.
                picture.at(x, y) = Pixel::From(Sample(stored, Remap(point, sprite.trimmed(), region) - region.min()));
            }
        }
        picture.Unpremultiply();
        return picture;
    };
    return std::make_shared<Texture>(m_name, extent.x, extent.y, std::move(cutOut), options);
}

}  // namespace quillabo
