// Breaks UTF-8 text into lines and places its letters. Rich text has the tags <color=...>, <size=...> and <b>; one
// that is never closed lasts to the end, and anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

class Font;

/// How many characters of a rich text are seen.
int CountCharacters(std::string_view text);
/// The start of a rich text, up to that many characters: it never ends inside a tag or a character.
std::string_view FirstCharacters(std::string_view text, int count);

class TextLayout {
public:
    struct Options {
        float fontSize = 0, lineSpacing = 1;
        /// Infinite for text that does not wrap.
        float maxWidth = INFINITY;
        /// The room that each letter gets on either side, for fattening.
        float padding = 0;
        bool operator==(const Options&) const = default;
    };

    struct Letter {
        char32_t character = 0;
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
        /// From the start of its line.
        float x = 0, advance = 0;

        /// How much its strokes grow on each side. The font has one weight only.
        float boldGrowth() const { return bold ? size / 40 : 0; }
    };

    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
        /// How far below the top of the text.
        float baseline = 0;
    };

    /// It keeps its memory, so that typing does not allocate for each letter.
    void Set(std::string_view text, const Font& font, const Options& options);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 size{0};

private:
    void Read(std::string_view text, float fontSize);
    size_t EndOfLine(size_t begin, float maxWidth) const;
    void AddLine(size_t begin, size_t end, const Font& font, const Options& options);
};

}  // namespace quillabo
