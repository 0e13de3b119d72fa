/*
 * Measures characters and rasterises their glyphs with FreeType, packing them into shared texture
 * pages. `GetGlyph` rounds the size up to a raster size, looks in the cache, and on a miss has
 * `Rasterise` draw the shape and `Pack` place it. The cached quad is in raster pixels and is
 * scaled to the requested size on each call. Measurements skip the raster and come straight from
 * font units, so they follow the size exactly.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include <utility>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/error.h"

namespace quillabo {
namespace {

constexpr int pageSide = 1024;
constexpr int largestRaster = 256;
constexpr int fixedPointOne = 64;
constexpr Pixel noInk{255, 255, 255, 0};

/// Glyphs are rasterised larger than asked, like the art, and at a few sizes only, so animated text fills no pages.
int RasterSize(float size) {
    constexpr float zoom = 1.25f;
    constexpr float step = 8;
    // Size 20 becomes 25, then 32 as the next multiple of 8; size 25 also lands on 32, so both
    // share their glyphs.
    return static_cast<int>(std::clamp(std::ceil(size * zoom / step) * step, step, float{largestRaster}));
}

/// With a transparent pixel all round, so that edges filter smoothly.
Bitmap ToBitmap(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Bitmap ink(width + 2, height + 2, noInk);
    for (int row = 0; row < height; ++row) {
        // FreeType's rows start at the top here and a bitmap's at the bottom, so row 0 goes to y =
        // `height`, just below the border. Only alpha is written; the colour stays white for
        // tinting.
        for (int x = 0; x < width; ++x) ink.at(x + 1, height - row).a = coverage.buffer[row * coverage.pitch + x];
    }
    return ink;
}

/// By the face's own em, so that the faces of a font agree in size.
float Scale(FT_Face face, long fontUnits, float size) {
    // In a face with 2048 units to the em, 1024 units at size 20 are 10.
    return static_cast<float>(fontUnits) * size / face->units_per_EM;
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;

    // This also closes every face opened from the library. It runs even if the constructor of
    // `Font` throws halfway, since `m_faces` is complete by then.
    ~Faces() { FT_Done_FreeType(library); }

    /// The face that measures the lines.
    FT_Face first() const { return faces.front(); }

    /// The face that draws a character, and the index of its glyph there.
    std::pair<FT_Face, FT_UInt> Find(char32_t character) const {
        for (FT_Face face : faces)
            if (FT_UInt index = FT_Get_Char_Index(face, character); index != 0) return {face, index};
        // Glyph 0 is the face's sign for a missing character, so unknown characters still show
        // something.
        return {first(), 0};
    }
};

Font::Font(const std::vector<std::filesystem::path>& files) : m_faces(std::make_unique<Faces>()) {
    if (files.empty() || FT_Init_FreeType(&m_faces->library) != 0) throw Error("cannot make a font");
    for (const auto& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(m_faces->library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face))
            throw Error("{}: cannot read the font", file.string());
        m_faces->faces.push_back(face);
    }
}

// Defined here because `Faces` is a complete type only in this file.
Font::~Font() = default;

float Font::Ascent(float size) const {
    return Scale(m_faces->first(), m_faces->first()->ascender, size);
}

float Font::Descent(float size) const {
    // FreeType's descender is negative below the baseline; the sign is turned to give a distance.
    return -Scale(m_faces->first(), m_faces->first()->descender, size);
}

float Font::LineHeight(float size) const {
    return Scale(m_faces->first(), m_faces->first()->height, size);
}

float Font::Advance(char32_t character, float size) const {
    const auto [face, index] = m_faces->Find(character);
    // Stays 0 if FreeType cannot tell the advance.
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return Scale(face, advance, size);
}

bool Font::Has(char32_t character) const {
    return m_faces->Find(character).second != 0;
}

Glyph Font::GetGlyph(char32_t character, float size, float outline) {
    // Written so that a size that is not a number is turned away too.
    if (!(size > 0)) return {};
    const int raster = RasterSize(size);
    const float scale = size / static_cast<float>(raster);
    // The outline is converted to raster pixels and rounded up: at size 20 on raster 32 the scale
    // is 0.625, so an outline of 1 becomes 1.6 and then 2.
    const int grown = static_cast<int>(std::ceil(std::clamp(outline, 0.0f, size / 2) / scale));

    const std::tuple key{character, raster, grown};
    auto found = m_glyphs.find(key);
    // Glyphs without ink are stored as well, so a space is not rasterised again.
    if (found == m_glyphs.end()) found = m_glyphs.emplace(key, Rasterise(character, raster, grown)).first;
    Glyph glyph = found->second;
    Rect& rect = glyph.quad.rect;
    rect = {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    return glyph;
}

Glyph Font::Rasterise(char32_t character, int size, int outline) {
    const auto [face, index] = m_faces->Find(character);
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    // If no stroker can be made, the glyph is drawn without its outline.
    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(m_faces->library, &stroker) == 0) {
        // The radius is in 64ths of a pixel, so 2 pixels are passed as 128.
        FT_Stroker_Set(stroker, outline * fixedPointOne, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Takes ownership only now, because the conversion replaces the glyph that `shape` points to.
    // If it fails, `shape` is still the old one and is freed just the same.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    const auto* raster = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (!rendered || raster->bitmap.width == 0 || raster->bitmap.rows == 0) return {};
    // The offsets include the transparent border: with a top of 20 and 25 rows the ink starts at
    // -5, and the quad at -6.
    return Pack(ToBitmap(raster->bitmap), {raster->left - 1, raster->top - static_cast<int>(raster->bitmap.rows) - 1});
}

// Fills a page shelf by shelf. A full page lives on in the glyphs that use it.
Glyph Font::Pack(const Bitmap& ink, Vec2 bottomLeft) {
    // The shelf is settled before the page, since moving up a shelf may be what makes the page too
    // full. At pen 1000, a glyph 40 wide starts a new one.
    if (m_penX + ink.width() > pageSide) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_penX = 0;
    }
    if (!m_page || m_shelfY + ink.height() > pageSide) {
        m_page = std::make_shared<Texture>(Bitmap(pageSide, pageSide, noInk));
        m_penX = m_shelfY = m_shelfHeight = 0;
    }
    m_page->Write(ink, m_penX, m_shelfY);
    const Vec2 size(ink.width(), ink.height());
    const Vec2 corner = Vec2(m_penX, m_shelfY) / m_page->size();
    m_penX += ink.width();
    // The tallest glyph sets how far the next shelf moves up, so shelves never overlap.
    m_shelfHeight = std::max(m_shelfHeight, ink.height());
    return {{{bottomLeft.x, bottomLeft.y, size.x, size.y}, {corner.x, corner.y, size.x / pageSide, size.y / pageSide}},
            m_page};
}

}  // namespace quillabo
