/*
 * Passes the game's request to the ad manager; the debug toast reports the request, whether or not
 * an advert follows.
 */
#include "bridge/ads/game_helper.h"

#include "bridge/ads/ads_manager.h"

namespace quillabo {

void GameHelper::ShowFullScreenAds(World& world, bool withLoading) {
    auto& ads = AdsManager::Instance(world);
    withLoading ? ads.ShowInterstitialWithLoading() : ads.ShowAds(AdTypeInterstitialAds);
    ads.DebugToast("请求展示全屏广告");
}

}  // namespace quillabo
