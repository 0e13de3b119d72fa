// The words that the debug texts of the ad manager have in common.
#pragma once

#include <string_view>

namespace quillabo::ad_texts {

inline constexpr std::string_view display = "Display", video = "Video", crossPromo = "CrossPromo";

constexpr std::string_view Spell(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace quillabo::ad_texts
