// Cutting text and reading values from it. The readers are strict: anything but a whole, finite value throws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators; a blank text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

bool ParseBool(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
/// Numbers between spaces or commas.
std::vector<float> ParseFloats(std::string_view text);
/// "x y", or one number for both.
Vec2 ParseVec2(std::string_view text);
/// "x y z", or "x y" with z = 0.
Vec3 ParseVec3(std::string_view text);
Vec4 ParseVec4(std::string_view text);
/// "#rrggbb", "#rrggbbaa", "r g b" or "r g b a".
Color ParseColor(std::string_view text);
/// The position of `text` among `names`.
int ParseChoice(std::string_view text, std::span<const std::string_view> names);

/// Takes one character off UTF-8 text. Where none begins, it takes what does not make one and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text);
/// Where the first byte is that is not part of a UTF-8 character, or npos.
size_t FindNotUtf8(std::string_view text);

/// Lets a map with string keys be searched by a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace quillabo
