// The ad manager's dealings with the display network: the banner and the display interstitials.
#include "bridge/ads/ad_texts.h"
#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"

namespace quillabo {

void AdsManager::InitDisplayAdsAndPreload() {
    if (!networks().display) return;
    DisplayNetwork::Configuration configuration{.pauseInBackground = true};
    auto& plugin = hub().adsPlugin();
    // A test device is named only in debug mode and only if the plug-in knows one; otherwise the
    // list stays empty.
    if (std::string device = plugin.getDebugMode() ? plugin.getTestDeviceId() : ""; !device.empty()) {
        Note("testDeviceId: {}", device);
        configuration.testDeviceIds = {device};
        DebugToast(fmt::format("{} 测试广告模式！", ad_texts::display));
    }
    // Nothing is loaded yet. The banner and the first interstitial wait until completion has come
    // through the queue.
    networks().display->Initialize(configuration, callbacks.Relay([this] { HandleInitDisplayAdsCompleteAction(); }));
}

void AdsManager::HandleInitDisplayAdsCompleteAction() {
    PreLoadBannerAds();
    PreloadDisplayInterstitialAds();
}

// Built afresh for each load, so a change of `forKids` takes effect with the next one.
DisplayAd::Request AdsManager::DisplayRequest() const {
    if (!forKids) return {};
    return {.childDirected = true,
            .extras = {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

void AdsManager::PreLoadBannerAds() {
    std::string id = hub().adsPlugin().GetAdId(AdTypeBannerAds);
    if (id.empty()) return;
    DebugToast("BannerID:" + id);
    Note("PreLoadBannerAds: {}", id);

    DisplayAd::Events events;
    events.loaded = callbacks.Relay([this] {
        Note("BannerView loaded! ");
        // A banner loaded before anyone asked is hidden here; one asked for earlier is shown. If
        // it was removed in the meantime, `bannerView` is null and nothing happens to it.
        SetBannerVisible(isNeedBannerShow);
        DebugLog(isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
        OnAdsLoaded(AdTypeBannerAds);
        DebugToast("Banner广告加载成功！");
    });
    events.failedToLoad = callbacks.Relay([this](const std::string& message) {
        Note("BannerView Failed to load: {}", message);
        OnAdsLoadFailed(AdTypeBannerAds);
        DebugToast("Banner广告加载失败：" + message);
    });
    events.opening = callbacks.Relay([this] { Note("BannerView opening"); });
    events.closed = callbacks.Relay([this] {
        Note("BannerView closed");
        OnAdsClose(AdTypeBannerAds);
    });
    events.leavingApplication = callbacks.Relay([this] { Note("BannerView LeavingApplication"); });

    bannerView = networks().display->CreateBanner(id);
    bannerView->Load(DisplayRequest(), std::move(events));
}

// An interstitial moves between two lists: `busyInterstitials` while it loads, `interstitials`
// once loaded, back to the busy ones when shown, and out of both when closed. Each call loads one,
// and showing it schedules the next call.
void AdsManager::PreloadDisplayInterstitialAds() {
    std::string id = hub().adsPlugin().GetAdId(AdTypeInterstitialAds);
    if (id.empty()) return;
    DebugToast("InterID:" + id);
    Note("PreloadInterintialAds: {}", id);

    // The list owns the advert while it loads; without that it would be destroyed when this method
    // returns. The local is a copy, since a reference into the vector would dangle when it grows.
    auto interstitial = busyInterstitials.emplace_back(networks().display->CreateInterstitial(id));
    // Weak, or the advert would keep itself alive through its own events.
    auto release = [this, weak = std::weak_ptr(interstitial)] {
        auto ad = weak.lock();
        // Gives the advert only if it was in the busy list. A repeated `loaded` event therefore
        // cannot put it into `interstitials` twice, and an advert already gone gives null.
        return std::erase(busyInterstitials, ad) > 0 ? ad : nullptr;
    };

    DisplayAd::Events events;
    events.loaded = callbacks.Relay([this, release] {
        Note("Interstitial loaded!!! ");
        OnAdsLoaded(AdTypeInterstitialAds);
        // Although the notification is queued first, the hub hears of it only after the relayed
        // callbacks have run, when the advert is already in the list.
        if (auto ad = release()) interstitials.push_back(ad);
        DebugToast(fmt::format("{}全屏广告加载成功！", ad_texts::display));
    });
    events.failedToLoad = callbacks.Relay([this, release](const std::string& message) {
        Note("Interstitial failed loaded!!! {}", message);
        OnAdsLoadFailed(AdTypeInterstitialAds);
        release();
        DebugToast(fmt::format("{}全屏广告加载失败：{}", ad_texts::display, message));
    });
    events.opening = callbacks.Relay([this] {
        Note("Interstitial AdOpening");
        OnAdsShow(AdTypeInterstitialAds);
    });
    events.closed = callbacks.Relay([this, release] {
        Note("Interstitial Closed");
        OnAdsClose(AdTypeInterstitialAds);
        // Lets go of the shown advert, which destroys it.
        release();
    });
    events.leavingApplication = callbacks.Relay([this] { Note("Interstitial LeavingApplication"); });
    interstitial->Load(DisplayRequest(), std::move(events));
}

bool AdsManager::ShowDisplayInterstitial() {
    if (interstitials.empty()) return false;
    // Moved to the busy list before it is popped; otherwise the pop would drop the last owner
    // while the advert is on screen.
    busyInterstitials.emplace_back(interstitials.front())->Show();
    interstitials.pop_front();
    Run(DelayCall(reloadDelay, [this] { PreloadDisplayInterstitialAds(); }));
    return true;
}

}  // namespace quillabo
