// A typeface. Glyphs are rasterised white, as they are first asked for, into atlas pages that the font owns.
// Each glyph comes from the first of its files that has it, so that the others stand in for what the first lacks; lines
// are measured by the first alone. All measures are in pixels at the given size, from the pen's place on the baseline,
// y up.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/sprite.h"

namespace quillabo {

struct Glyph {
    Quad quad;
    std::shared_ptr<Texture> texture;  // None for a glyph that has no ink, such as a space.
};

class Font {
public:
    /// A character that no file has is the first file's box.
    explicit Font(const std::vector<std::filesystem::path>& files);
    ~Font();

    float Ascent(float size) const;
    /// Positive, although it goes down.
    float Descent(float size) const;
    float LineHeight(float size) const;
    /// How far the pen moves after a character. It rasterises nothing, so layout is cheap in a run that never draws.
    float Advance(char32_t character, float size) const;
    /// In any of its files.
    bool Has(char32_t character) const;

    /// With `outline` the shape is grown by that many pixels all round: draw it behind the plain glyph.
    Glyph GetGlyph(char32_t character, float size, float outline = 0);

private:
    struct Faces;

    Glyph Rasterise(char32_t character, int size, int outline);
    Glyph Pack(const Bitmap& ink, Vec2 bottomLeft);

    std::unique_ptr<Faces> m_faces;
    std::map<std::tuple<char32_t, int, int>, Glyph> m_glyphs;
    std::shared_ptr<Texture> m_page;
    int m_penX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

}  // namespace quillabo
