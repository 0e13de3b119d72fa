/*
 * Does the pixel work on pictures in memory: byte conversion, rectangle arithmetic, copying,
 * opacity tests and the change between straight and premultiplied alpha. Copying and testing clip
 * or check their regions with `PixelRect::Intersection`, so rows are walked only inside both
 * pictures.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <sys/mman.h>

#include "engine/base/error.h"

namespace quillabo {
namespace {

uint8_t ToByte(float channel) {
    // Written so that a channel that is not a number becomes 0.
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

/// Touching fresh memory a small page at a time takes longer than unpacking a picture into it.
void PreferHugePages(void* memory, size_t size) {
    constexpr size_t hugePage = 2 << 20;
    // `std::align` moves the start up to a 2 MB boundary and shrinks the size to match, or gives
    // null if no whole page fits. Of 5 MB that start 1 MB before a boundary, the last 4 MB are
    // advised.
    if (std::align(hugePage, hugePage, memory, size)) madvise(memory, size - size % hugePage, MADV_HUGEPAGE);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PixelRect PixelRect::From(const Rect& rect) {
    const glm::ivec2 corner = glm::round(rect.min()), size = glm::round(rect.size());
    return {corner.x, corner.y, size.x, size.y};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    // Rectangles that do not meet give a width or height of 0, never a negative one.
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle adds nothing, so its position must not stretch the result.
    if (empty() || other.empty()) return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : m_width(width), m_height(height) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        throw Error("a picture cannot be {} x {} pixels", width, height);
    // Reserving first lets the advice reach the memory before `assign` touches it; `assign` then
    // fills it without moving.
    m_pixels.reserve(static_cast<size_t>(width) * height);
    PreferHugePages(m_pixels.data(), m_pixels.capacity() * sizeof(Pixel));
    m_pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Crop(const PixelRect& region) const {
    Bitmap part(region.width, region.height);
    // The negative offset brings the region's corner to (0, 0). What the source does not cover
    // keeps the transparent fill.
    part.Paste(*this, -region.x, -region.y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const PixelRect shared = area().Intersection({x, y, source.m_width, source.m_height});
    if (shared.empty()) return;
    for (int row = shared.y; row < shared.y + shared.height; ++row)
        std::copy_n(&source.at(shared.x - x, row - y), shared.width, &at(shared.x, row));
}

bool Bitmap::IsOpaque(const PixelRect& region) const {
    // A region that is empty or partly outside counts as not opaque.
    if (region.empty() || region.Intersection(area()) != region) return false;
    for (int row = region.y; row < region.y + region.height; ++row) {
        const Pixel* first = &at(region.x, row);
        if (std::any_of(first, first + region.width, [](Pixel pixel) { return pixel.a != 255; })) return false;
    }
    return true;
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : m_pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
        const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : m_pixels) {
        // At alpha 0 there is nothing to divide by, and at 255 nothing changes.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // The limit matters when a channel exceeds its alpha: 200 at alpha 100 would come to 510.
        const auto scaled = [&](int channel) {
            return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace quillabo
