// The kinds of advert, numbered as the native plug-in numbers them.
#pragma once

#include <string_view>

namespace quillabo {

// The values go to the native side as they are, so they must not be renumbered; 2721 and 2723 are
// not used here.
enum AdType : int {
    AdTypeNone = -1,
    AdTypeBannerAds = 2720,
    AdTypeInterstitialAds = 2722,
    AdTypeRewardedAds = 2724,
    AdTypeCrosspromoAds = 2725,
};

constexpr std::string_view NameOf(AdType type) {
    switch (type) {
        case AdTypeBannerAds: return "AdTypeBannerAds";
        case AdTypeInterstitialAds: return "AdTypeInterstitialAds";
        case AdTypeRewardedAds: return "AdTypeRewardedAds";
        case AdTypeCrosspromoAds: return "AdTypeCrosspromoAds";
        // Also catches a number cast to the enum that matches no kind.
        default: return "AdTypeNone";
    }
}

// `AdTypeNone` counts as full screen too.
constexpr bool IsFullScreen(AdType type) {
    return type != AdTypeBannerAds;
}

}  // namespace quillabo
