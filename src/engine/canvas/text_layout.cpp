/*
 * Turns rich text into placed letters, grouped in lines. Set first reads the text into letters,
 * each with a copy of the style that the open tags give it, then measures them, and last
 * alternates between finding where a line ends and placing its letters. Counting and cutting walk
 * through the text with the same tag reader, so the tags it accepts do not count as characters.
 */
#include "engine/canvas/text_layout.h"

#include <charconv>

#include "engine/base/text.h"
#include "engine/render/font.h"

namespace quillabo {
namespace {

std::optional<Color> ReadColor(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> named[] = {{"white", {1, 1, 1}}, {"black", {0, 0, 0}},
                                                                   {"red", {1, 0, 0}},   {"green", {0, 0.5f, 0}},
                                                                   {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}};
    for (auto [name, color] : named)
        if (name == text) return color;
    bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (isHex && (text.size() == 7 || text.size() == 9)) return ParseColor(text);
    return std::nullopt;
}

/// The tags that are open at some point of a text. Beyond a few deep, the innermost replace one another.
class Styles {
public:
    explicit Styles(float fontSize) { open[0].size = fontSize; }

    const TextLayout::Letter& current() const { return open[depth]; }

    /// Takes the tags off the front of the text. False if that leaves nothing.
    bool TakeTags(std::string_view& text) {
        while (text.starts_with('<')) {
            size_t end = text.find('>');
            // What is no tag stays in the text, and the caller takes its bracket as a plain
            // character. Callers come back before each character, so a real tag further on is
            // still found.
            if (end == text.npos || !Apply(text.substr(1, end - 1))) break;
            text.remove_prefix(end + 1);
        }
        return !text.empty();
    }

private:
    bool Apply(std::string_view tag) {
        constexpr int largestSize = 300;
        if (tag == "/b" || tag == "/color" || tag == "/size") {
            // Any closing tag ends the innermost style, whatever its name. The base style in slot
            // 0 stays.
            if (depth > 0) --depth;
            return true;
        }
        TextLayout::Letter style = current();
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            style.bold = true;
        } else if (tag.starts_with("color=") && ReadColor(value)) {
            style.color = ReadColor(value);
        } else if (int size = 0; tag.starts_with("size=") &&
                                 std::from_chars(value.begin(), value.end(), size).ptr == value.end() && size > 0) {
            // The number must fill the whole value: 40 is taken, 40px leaves the tag as plain
            // text, and 999 becomes 300.
            style.size = static_cast<float>(std::min(size, largestSize));
        } else {
            return false;
        }
        // Slot 0 is the base style, which leaves seven for tags. An eighth open tag overwrites the
        // seventh instead of running past the array.
        depth = std::min(depth + 1, open.size() - 1);
        open[depth] = style;
        return true;
    }

    std::array<TextLayout::Letter, 8> open;
    size_t depth = 0;
};

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n';
}

}  // namespace

int CountCharacters(std::string_view text) {
    int count = 0;
    for (Styles styles(0); styles.TakeTags(text); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    // Tags are taken before the count is tested, so those right behind the last character are
    // kept: two characters of "ab", a closing tag and "c" give "ab" with the tag.
    for (Styles styles(0); styles.TakeTags(rest) && count > 0; --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

void TextLayout::Set(std::string_view text, const Font& font, const Options& options) {
    Read(text, options.fontSize);
    // Room on both sides: a bold letter of size 40 with padding 1 gets 2 * (1 + 1) = 4 more, and
    // AddLine sets it in by 2.
    for (Letter& letter : letters)
        letter.advance = font.Advance(letter.character, letter.size) + 2 * (options.padding + letter.boldGrowth());

    lines.clear();
    size = Vec2(0);
    for (size_t begin = 0; begin < letters.size();) {
        size_t end = EndOfLine(begin, options.maxWidth);
        AddLine(begin, end, font, options);
        // The next line starts behind the blanks that AddLine trims from this one.
        begin = end;
    }
}

void TextLayout::Read(std::string_view text, float fontSize) {
    letters.clear();
    for (Styles styles(fontSize); styles.TakeTags(text);) {
        char32_t character = TakeCharacter(text).value_or('?');  // What is not UTF-8 shows as question marks.
        if (character != '\r') letters.emplace_back(styles.current()).character = character;
    }
}

// A line ends after its last whole word; only a word that is longer than a line is cut.
size_t TextLayout::EndOfLine(size_t begin, float maxWidth) const {
    constexpr float roundingSlack = 0.01f;  // A rectangle that was fitted to the text must not wrap it.
    size_t afterSpace = begin;
    float width = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        width += letters[i].advance;
        if (letters[i].character == '\n') return i + 1;
        if (letters[i].character == ' ') {
            // A space may pass the limit, since it is trimmed if the line ends there.
            afterSpace = i + 1;
        } else if (width > maxWidth + roundingSlack && i > begin) {
            // With letters 30 wide and a limit of 100, "ab cd" breaks before the c, and "abcd" is
            // cut before the d. The first letter is kept however wide it is, or Set would never
            // get past it.
            return afterSpace > begin ? afterSpace : i;
        }
    }
    return letters.size();
}

void TextLayout::AddLine(size_t begin, size_t end, const Font& font, const Options& options) {
    while (end > begin && IsBlank(letters[end - 1].character)) --end;
    // An empty line has no letters to measure, so it takes the height of the base size.
    float width = 0, tallest = begin == end ? options.fontSize : 0;
    for (size_t i = begin; i < end; ++i) {
        letters[i].x = width + options.padding + letters[i].boldGrowth();
        width += letters[i].advance;
        tallest = std::max(tallest, letters[i].size);
    }
    float baseline =
        lines.empty() ? font.Ascent(tallest) : lines.back().baseline + font.LineHeight(tallest) * options.lineSpacing;
    lines.push_back({begin, end, width, baseline});
    size = {std::max(size.x, width), baseline + font.Descent(tallest)};
}

}  // namespace quillabo
