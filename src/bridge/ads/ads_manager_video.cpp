// The ad manager's dealings with the video network: the rewarded video and the video interstitial.
#include "bridge/ads/ad_texts.h"
#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"

namespace quillabo {
namespace {

using ad_texts::video;

// Positions in `videoPlacementArray`, which leaves out the app id: "app,r,i" puts "r" at 0 and "i"
// at 1.
constexpr size_t rewardedSlot = 0, interstitialSlot = 1;

}  // namespace

void AdsManager::PreloadVideoAds() {
    if (!networks().video) return;
    Note("PreloadVideoAds");
    std::string ids = hub().adsPlugin().GetAdId(AdTypeRewardedAds);
    DebugToast(fmt::format("{}ID:{}", video, ids));
    auto fields = Split(ids, ',');
    // `subspan(1)` needs at least one field. With the app id alone, the loop below has nothing to
    // do and no placement is kept.
    if (fields.empty()) return;

    for (std::string_view placement : std::span(fields).subspan(1)) {
        Note("{} ID: {}", video, placement);
        if (!placement.empty()) videoPlacementArray.emplace_back(placement);
    }
    // Ties a member function to this manager and relays it, so each of the four handlers runs in
    // `Update`. The placements are stored by then, as `OnVideoInitialized` needs them.
    auto relay = [this](auto method) { return callbacks.Relay(std::bind_front(method, this)); };
    networks().video->Initialize(std::string(fields[0]), {.initialized = relay(&AdsManager::OnVideoInitialized),
                                                          .playable = relay(&AdsManager::OnVideoPlayable),
                                                          .started = relay(&AdsManager::OnVideoStarted),
                                                          .finished = relay(&AdsManager::OnVideoFinished)});
    Note("{} {}", video, networks().video->version());
}

bool AdsManager::IsVideoInterstitial(const std::string& placement) const {
    // The size is checked first, as there may be no second placement. Whatever does not match is
    // treated as rewarded by the callers.
    return videoPlacementArray.size() > interstitialSlot && placement == videoPlacementArray[interstitialSlot];
}

void AdsManager::OnVideoInitialized() {
    Note("{} SDK initialized!", video);
    // The first load of each placement. Later loads come from the show methods, one for each play.
    for (const std::string& placement : videoPlacementArray) networks().video->Load(placement);
}

void AdsManager::OnVideoPlayable(const std::string& placement, bool playable) {
    // A report that a placement is not playable changes nothing here.
    if (!playable) return;
    if (IsVideoInterstitial(placement)) {
        Note("{} Intertitial is ready to play! placementID: {}", video, placement);
        OnAdsLoaded(AdTypeInterstitialAds);
        isVideoInterstitialReady = true;
    } else {
        Note("{} RewardAds is ready to play! placementID: {}", video, placement);
        OnAdsLoaded(AdTypeRewardedAds);
        // A network may announce a placement of its own, though we have none to play.
        isRewardAdsReady = videoPlacementArray.size() > rewardedSlot;
    }
    DebugToast(fmt::format("{}广告加载成功: {}", video, placement));
}

void AdsManager::OnVideoStarted(const std::string& placement) {
    bool interstitial = IsVideoInterstitial(placement);
    Note("{} {} start! placementID: {}", video, interstitial ? "Interstitial" : "RewardAds", placement);
    OnAdsShow(interstitial ? AdTypeInterstitialAds : AdTypeRewardedAds);
}

void AdsManager::OnVideoFinished(const std::string& placement, bool completed) {
    if (IsVideoInterstitial(placement)) {
        Note("{} Interstitial Closed", video);
        return OnAdsClose(AdTypeInterstitialAds);
    }
    Note("{} RewardAds Finished: {} placementID: {}", video, ad_texts::Spell(completed), placement);
    // Queued before the close, so the hub learns of the reward a frame before it learns that the
    // video is gone.
    OnAdsReward(placement, completed);
    OnAdsClose(AdTypeRewardedAds);
}

bool AdsManager::ShowRewardedVideo() {
    // The flag is true only if the rewarded slot exists, so the index below is in range. Clearing
    // it makes further calls give false until the network reports the placement playable again.
    if (!std::exchange(isRewardAdsReady, false)) return false;
    const std::string& placement = videoPlacementArray[rewardedSlot];
    networks().video->Play(placement, {{"alertText", "You will lose the reward if you didn't watch the full video."},
                                       {"closeText", "Stop"},
                                       {"continueText", "Continue"}});
    // The next one is requested right after the play call, without the pause that interstitials
    // get.
    networks().video->Load(placement);
    return true;
}

bool AdsManager::ShowVideoInterstitial() {
    // `OnVideoPlayable` raises this only for a placement that matched the second slot, so that
    // slot exists here, and in the delayed load too, as the array never shrinks.
    if (!std::exchange(isVideoInterstitialReady, false)) return false;
    networks().video->Play(videoPlacementArray[interstitialSlot]);
    Run(DelayCall(reloadDelay, [this] { networks().video->Load(videoPlacementArray[interstitialSlot]); }));
    return true;
}

}  // namespace quillabo
