/*
 * Cuts text into pieces and turns them into values, throwing an Error that quotes the text when it
 * does not fit. The pieces are views into the caller's text, which must outlive them. Single
 * numbers go through ReadWhole, and vectors and plain-number colours through Numbers, which also
 * checks how many there are. The UTF-8 functions at the end report bad input in their result
 * instead of throwing.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <fmt/ranges.h>

#include "engine/base/error.h"

namespace quillabo {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// A run of separators counts as one, so no token is empty. After the last token `end` may be npos:
// substr then cuts at the end of the text, and the next search gives npos and ends the loop.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

// Succeeds only if the number reaches to the last character, so "12px" fails, as does a value too
// large for T. from_chars does not skip leading blanks, which is why callers trim first.
template <class T>
bool ReadWhole(std::string_view text, T& value, auto... base) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<float> Numbers(std::string_view text, size_t fewest, size_t most) {
    auto numbers = ParseFloats(text);
    if (numbers.size() < fewest || numbers.size() > most) throw Error("\"{}\" should be {} numbers", text, most);
    return numbers;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Unlike Tokens, this keeps empty pieces: "a,,b" gives three and "a," gives two. The loop runs
// once more after the last separator and stops when no other is found.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (Trim(text).empty()) return pieces;
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        pieces.push_back(Trim(text.substr(start, end - start)));
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    return Tokens(text, blanks);
}

// The position in the list is the value, so false must stay first. Case counts: "True" throws.
bool ParseBool(std::string_view text) {
    static constexpr std::string_view names[] = {"false", "true"};
    return ParseChoice(text, names) == 1;
}

int ParseInt(std::string_view text) {
    int value = 0;
    if (!ReadWhole(Trim(text), value)) throw Error("\"{}\" is not a whole number", text);
    return value;
}

float ParseFloat(std::string_view text) {
    float value = 0;
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (!ReadWhole(Trim(text), value) || !std::isfinite(value)) throw Error("\"{}\" is not a number", text);
    return value;
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (auto token : Tokens(text, " \t\r\n,")) numbers.push_back(ParseFloat(token));
    return numbers;
}

Vec2 ParseVec2(std::string_view text) {
    auto n = Numbers(text, 1, 2);
    // With a single number, front and back are the same element, so "3" gives (3, 3).
    return {n.front(), n.back()};
}

Vec3 ParseVec3(std::string_view text) {
    auto n = Numbers(text, 2, 3);
    return {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

Vec4 ParseVec4(std::string_view text) {
    auto n = Numbers(text, 4, 4);
    return {n[0], n[1], n[2], n[3]};
}

Color ParseColor(std::string_view text) {
    // The '#' must be the very first character; any other text is read as numbers, which are
    // neither scaled nor clamped.
    if (!text.starts_with('#')) {
        auto n = Numbers(text, 3, 4);
        return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
    }
    // The short forms double each digit, so "#f80" becomes "#ff8800". The result has 7 or 9
    // characters, so this calls itself only once.
    if (text.size() == 4 || text.size() == 5) {
        std::string doubled = "#";
        for (char digit : text.substr(1)) doubled.append(2, digit);
        return ParseColor(doubled);
    }
    uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || !ReadWhole(text.substr(1), bits, 16))
        throw Error("\"{}\" is not a colour", text);
    // Six digits are moved up a byte and given full alpha, so ff8800 becomes ff8800ff and the
    // shifts below serve both lengths.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int ParseChoice(std::string_view text, std::span<const std::string_view> names) {
    auto found = std::find(names.begin(), names.end(), text);
    // Empty names mark gaps, as in enumNames, so empty text must not match one. The gaps are
    // removed only from the copy shown in the message, since the index returned counts them.
    if (!text.empty() && found != names.end()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    throw Error("\"{}\" is not one of {}", text, fmt::join(choices, ", "));
}

// The text must not be empty, as its first byte is read at once.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, two to four for longer
    // characters. Exactly one marks a continuation byte, which cannot begin a character.
    int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;
    // Keeps the payload bits of the first byte; each later byte adds six. For the bytes C3 A9 this
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0xffu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is not taken, so the next call starts at it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return std::nullopt;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3f);
    }
    return character;
}

size_t FindNotUtf8(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        // Noted before the character is taken, so a broken sequence is reported at its first byte.
        size_t at = text.size() - rest.size();
        if (!TakeCharacter(rest)) return at;
    }
    return std::string_view::npos;
}

}  // namespace quillabo
