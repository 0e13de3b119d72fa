// Cutting and capitalising names.
#pragma once

#include <string>
#include <string_view>

namespace quillabo {

namespace StringExtention {

/// Names and keys are ASCII; any other first character stays as it is.
std::string UppercaseFirst(std::string_view str);

}  // namespace StringExtention

inline namespace GameUtils {
namespace StringExtensions {

// Both give an empty text unless the separator is found beyond the very start.
/// What stands before the first separator; `includeSeparator` adds that separator's first character.
std::string FormerPart(std::string_view str, std::string_view separator, bool includeSeparator = false);
/// What stands after the last separator; `includeSeparator` puts the whole separator in front.
std::string LatterPart(std::string_view str, std::string_view separator, bool includeSeparator = false);

inline std::string FirstCharToUpper(std::string_view input) {
    return StringExtention::UppercaseFirst(input);
}

}  // namespace StringExtensions
}  // namespace GameUtils
}  // namespace quillabo
