/*
 * Cuts at the first separator for the former part and at the last one for the latter.
 */
#include "core/util/string_extensions.h"

namespace quillabo {

std::string StringExtention::UppercaseFirst(std::string_view str) {
    std::string result(str);
    // The difference is -32 in ASCII, so 'b' (98) becomes 'B' (66).
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] += 'A' - 'a';
    return result;
}

std::string StringExtensions::FormerPart(std::string_view str, std::string_view separator, bool includeSeparator) {
    size_t at = str.find(separator);
    if (at == 0 || at == str.npos) return {};
    // "a/b/c" cut at "/" gives "a", or "a/" with the separator.
    return std::string(str.substr(0, includeSeparator ? at + 1 : at));
}

std::string StringExtensions::LatterPart(std::string_view str, std::string_view separator, bool includeSeparator) {
    size_t at = str.rfind(separator);
    if (at == 0 || at == str.npos) return {};
    // Here "a/b/c" gives "c", or "/c".
    return std::string(str.substr(includeSeparator ? at : at + separator.size()));
}

}  // namespace quillabo
