// A picture in main memory, with straight alpha. Rows count from the bottom, as screen points and texture
// coordinates do.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to 0..1.
    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// Rounds to whole pixels.
    static PixelRect From(const Rect& rect);

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    /// The longest side that a picture may have. It also bounds what a damaged file can make us allocate.
    static constexpr int maxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    PixelRect area() const { return {0, 0, m_width, m_height}; }

    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }
    Pixel& at(int x, int y) { return m_pixels[Index(x, y)]; }
    const Pixel& at(int x, int y) const { return m_pixels[Index(x, y)]; }

    /// A copy of a region. Whatever lies outside this picture is transparent.
    Bitmap Crop(const PixelRect& region) const;
    /// Overwrites pixels with `source`, whose bottom-left corner goes to (x, y).
    void Paste(const Bitmap& source, int x, int y);
    bool IsOpaque(const PixelRect& region) const;

    void Premultiply();
    void Unpremultiply();

    bool operator==(const Bitmap&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace quillabo
