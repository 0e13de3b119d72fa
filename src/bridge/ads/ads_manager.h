// Preloads and shows the adverts of the three networks, and reports on them to the hub, one notification a frame.
// Whatever thread a network calls back on, its news is acted on in `Update`, so all state here is the main thread's.
#pragma once

#include <deque>

#include "bridge/ads/ad_networks.h"
#include "bridge/ads/ads_loading_layer.h"
#include "bridge/ads/main_thread_queue.h"
#include "bridge/plugin/ad_type.h"
#include "engine/scene/singleton.h"

namespace quillabo {

class PluginManager;

class AdsManager : public Singleton<AdsManager> {
public:
    enum class InterstitialAdType { Display, Video };

    static void Describe(Description& d);

    AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
    /// The network that is asked first.
    InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Display;
    bool forKids = false;
    bool crossPromoEnabled = true;
    /// `ShowAds` may fall back on the other network.
    bool showInterstitialAsPossible = true;

    /// True if one was ready. A banner that is not ready yet shows as soon as it is.
    bool ShowAds(AdType type);
    /// Announces an interstitial with the blocker, and then shows it. False if none is ready.
    bool ShowInterstitialWithLoading();
    /// The launch preload without its pauses.
    void PreloadAllAds();
    void RemoveAd(AdType type);
    void RemoveAllAds();
    void SetBannerVisible(bool visible);

    void DebugLog(const std::string& info) const;
    void DebugToast(const std::string& info) const;

    // Each queues a notification for the hub.
    void OnAdsLoaded(AdType type);
    void OnAdsLoadFailed(AdType type);
    void OnAdsShow(AdType type);
    void OnAdsClose(AdType type);
    /// Any placement but the video interstitial's pays the one reward there is.
    void OnAdsReward(const std::string& placementID, bool isComplete);

private:
    void Start() override;
    void Update() override;
    Routine Preload();
    Routine DelayCall(float seconds, std::function<void()> callback);
    PluginManager& hub() const;
    AdNetworks& networks() const { return world().Get<AdNetworks>(); }
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) const {
        DebugLog("AdsManager--->" + fmt::format(format, std::forward<Args>(args)...));
    }

    // ads_manager_display.cpp
    void InitDisplayAdsAndPreload();
    void HandleInitDisplayAdsCompleteAction();
    void PreLoadBannerAds();
    void PreloadDisplayInterstitialAds();
    DisplayAd::Request DisplayRequest() const;
    bool ShowDisplayInterstitial();

    // ads_manager_video.cpp
    void PreloadVideoAds();
    void OnVideoInitialized();
    void OnVideoPlayable(const std::string& placement, bool playable);
    void OnVideoStarted(const std::string& placement);
    void OnVideoFinished(const std::string& placement, bool completed);
    bool IsVideoInterstitial(const std::string& placement) const;
    bool ShowRewardedVideo();
    bool ShowVideoInterstitial();

    // ads_manager_cross_promo.cpp
    void PreloadCrosspromAds();
    CrossPromoNetwork::Events SetupDelegates();
    bool ShowCrossPromo();

    /// From showing an interstitial to loading the next, in game time, which stands still while it shows.
    static constexpr float reloadDelay = 1;

    MainThreadQueue callbacks;
    std::deque<std::function<void()>> actionsQueue;

    std::shared_ptr<DisplayAd> bannerView;
    /// Loaded and not yet shown, oldest first.
    std::deque<std::shared_ptr<DisplayAd>> interstitials;
    /// Those that are loading or on screen.
    std::vector<std::shared_ptr<DisplayAd>> busyInterstitials;
    /// The rewarded placement, then the interstitial one. Either may be missing.
    std::vector<std::string> videoPlacementArray;

    bool isPreloaded = false, isNeedBannerShow = false;
    bool isRewardAdsReady = false, isVideoInterstitialReady = false, isCrosspromAdsReady = false;
};

}  // namespace quillabo
