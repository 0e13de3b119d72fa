/*
 * Starts the networks in stages, picks which advert answers a request, and carries news of adverts
 * to the hub. Control comes in through `Update`: it first runs what the networks relayed, and
 * those handlers change the ready state and queue notifications, of which the oldest then goes
 * out. Readiness lives in the lists and flags that the show methods check and use up, so a request
 * with nothing ready simply gives false.
 */
#include "bridge/ads/ads_manager.h"

#include "bridge/ads/ad_texts.h"
#include "bridge/plugin/plugin_manager.h"

namespace quillabo {
namespace {

// The networks start one after another, so as not to slow the launch.
constexpr float beforeDisplay = 0.2f, afterDisplay = 0.5f, afterCrossPromo = 2;
constexpr float blockerTime = 2;

}  // namespace

QUILLABO_COMPONENT(AdsManager);

void AdsManager::Describe(Description& d) {
    d.Field("studio", &AdsManager::studio);
    d.Field("defaultInterstitialAdType", &AdsManager::defaultInterstitialAdType);
    d.Field("forKids", &AdsManager::forKids);
    d.Field("crossPromoEnabled", &AdsManager::crossPromoEnabled);
    d.Field("showInterstitialAsPossible", &AdsManager::showInterstitialAsPossible);
}

void AdsManager::Start() {
    Run(Preload());
}

void AdsManager::Update() {
    callbacks.RunAll([this](auto& callback) { Guard(callback); });
    if (actionsQueue.empty()) return;
    // Taken off the queue before it runs, so a notification that throws is not sent again. Three
    // queued in one frame reach the hub over three frames.
    auto notify = std::move(actionsQueue.front());
    actionsQueue.pop_front();
    notify();
}

Routine AdsManager::Preload() {
    // Set before the first pause, so `PreloadAllAds` during the wait does nothing. With
    // cross-promotion on, the starts fall at about 0.2, 0.7 and 2.7 seconds; with it off, video
    // starts at about 0.7.
    if (std::exchange(isPreloaded, true)) co_return;
    co_await Seconds(beforeDisplay);
    InitDisplayAdsAndPreload();
    co_await Seconds(afterDisplay);
    if (crossPromoEnabled) {
        PreloadCrosspromAds();
        co_await Seconds(afterCrossPromo);
    } else {
        DebugToast(fmt::format("未请求{}", ad_texts::crossPromo));
    }
    PreloadVideoAds();
}

void AdsManager::PreloadAllAds() {
    if (std::exchange(isPreloaded, true)) return;
    InitDisplayAdsAndPreload();
    PreloadVideoAds();
    PreloadCrosspromAds();
}

bool AdsManager::ShowAds(AdType type) {
    Note(" ShowAds: {}", NameOf(type));
    switch (type) {
        case AdTypeBannerAds:
            // Remembered for a banner that is still loading: its loaded handler reads this to show
            // or hide it.
            isNeedBannerShow = true;
            SetBannerVisible(true);
            return true;
        case AdTypeInterstitialAds:
            // The second network is asked only if the first gave false. With `Display` as default,
            // no display advert loaded and a video ready, the video plays if
            // `showInterstitialAsPossible` is set.
            if (defaultInterstitialAdType == InterstitialAdType::Display)
                return ShowDisplayInterstitial() || (showInterstitialAsPossible && ShowVideoInterstitial());
            return ShowVideoInterstitial() || (showInterstitialAsPossible && ShowDisplayInterstitial());
        case AdTypeRewardedAds: return ShowRewardedVideo();
        case AdTypeCrosspromoAds: return ShowCrossPromo();
        default: return false;
    }
}

bool AdsManager::ShowInterstitialWithLoading() {
    bool displayReady = !interstitials.empty();
    if (!displayReady && !isVideoInterstitialReady) return false;

    // Settled before the blocker goes up, so none is raised for nothing. With both ready the
    // default decides; with one ready, that one is taken.
    bool video = isVideoInterstitialReady && (!displayReady || defaultInterstitialAdType == InterstitialAdType::Video);
    auto show = [self = Ref<AdsManager>(this), video] {
        video ? self->ShowVideoInterstitial() : self->ShowDisplayInterstitial();
    };
    AdsLoadingLayer::ShowAdsBlock(world(), show, blockerTime, studio);
    return true;
}

void AdsManager::RemoveAd(AdType type) {
    // Drops just the oldest loaded one. Those in `busyInterstitials` stay, and no new load starts.
    if (type == AdTypeInterstitialAds && !interstitials.empty()) interstitials.pop_front();
    if (type == AdTypeBannerAds) bannerView = nullptr;
}

void AdsManager::RemoveAllAds() {
    interstitials.clear();
    bannerView = nullptr;
}

void AdsManager::SetBannerVisible(bool visible) {
    if (bannerView) visible ? bannerView->Show() : bannerView->Hide();
}

// Both parameters are taken by value: the coroutine outlives the caller's temporaries, and a
// reference would dangle after the first pause.
Routine AdsManager::DelayCall(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

PluginManager& AdsManager::hub() const {
    return PluginManager::Instance(world());
}

void AdsManager::DebugLog(const std::string& info) const {
    if (hub().adsPlugin().getDebugMode()) world().log().Write(LogKind::Info, info);
}

void AdsManager::DebugToast(const std::string& info) const {
    if (hub().adsPlugin().getDebugMode()) hub().internalSDk().makeToast(info);
}

void AdsManager::OnAdsLoaded(AdType type) {
    // This queue has no lock, so these methods belong on the main thread; network handlers get
    // there through `callbacks`.
    actionsQueue.emplace_back([this, type] { hub().OnAdsLoaded(type); });
}

void AdsManager::OnAdsLoadFailed(AdType type) {
    actionsQueue.emplace_back([this, type] { hub().OnAdsFailed(type); });
}

void AdsManager::OnAdsShow(AdType type) {
    actionsQueue.emplace_back([this, type] { hub().OnAdsExpanded(type); });
}

void AdsManager::OnAdsClose(AdType type) {
    actionsQueue.emplace_back([this, type] { hub().OnAdsCollapsed(type); });
}

void AdsManager::OnAdsReward(const std::string& /*placementID*/, bool isComplete) {
    actionsQueue.emplace_back([this, isComplete] { hub().OnRewarded(isComplete); });
}

}  // namespace quillabo
