// The ad manager's dealings with the cross-promotion network, whose interstitials advertise other apps.
#include "bridge/ads/ad_texts.h"
#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"

namespace quillabo {

// The id holds the app id and the signature with a comma between: "abc,def" gives "abc" and "def".
// Fewer than two fields ends in a log line and no start.
void AdsManager::PreloadCrosspromAds() {
    CrossPromoNetwork* network = networks().crossPromo.get();
    if (!network) return;
    std::string ids = hub().adsPlugin().GetAdId(AdTypeCrosspromoAds);
    auto fields = Split(ids, ',');
    if (fields.size() < 2) return Note("Error crossprom ads id!");

    Note("PreloadCrosspromAds {}", fields[0]);
    network->Create(std::string(fields[0]), std::string(fields[1]), SetupDelegates());
    network->CacheInterstitial();
    // This keeps adverts coming: `CacheInterstitial` is called once, here, and `ShowCrossPromo`
    // asks for no successor.
    network->SetAutoCache(true);
}

// The handlers may hold a plain `this` because they run from the manager's own queue, and a
// relayed function does nothing once that queue is gone.
CrossPromoNetwork::Events AdsManager::SetupDelegates() {
    using Text = const std::string&;
    auto cbDidInitialize = [this](bool status) { Note("CrosspromAds DidInitialize !!! {}", ad_texts::Spell(status)); };
    auto cbDidFailToLoadInterstitial = [this](Text, Text error) {
        Note("CrosspromAds failed loaded!!! {}", error);
        OnAdsLoadFailed(AdTypeCrosspromoAds);
        DebugToast(fmt::format("{}广告加载失败: {}", ad_texts::crossPromo, error));
    };
    auto cbDidCacheInterstitial = [this](Text location) {
        Note("CrosspromAds is ready to play! location: {}", location);
        // Spent by the next `ShowCrossPromo`.
        isCrosspromAdsReady = true;
        DebugToast(fmt::format("{}广告加载成功: {}", ad_texts::crossPromo, location));
    };
    auto cbDidDismissInterstitial = [this](Text location) {
        Note("CrosspromAds didDismiss: {}", location);
        // Closing is reported from here alone. `didClose` just logs, so an advert that raises both
        // is reported once.
        OnAdsClose(AdTypeCrosspromoAds);
    };
    auto cbDidCloseInterstitial = [this](Text location) { Note("CrosspromAds didClose: {}", location); };
    auto cbDidClickInterstitial = [this](Text location) { Note("CrosspromAds didClick: {}", location); };
    auto announce = callbacks.Relay([this](Text location) {
        Note("CrosspromAds ShouldDisplay @{}", location);
        OnAdsShow(AdTypeCrosspromoAds);
    });
    // The network needs its answer at once, on its own thread, and a relayed function returns
    // nothing. So the answer is given directly, and just the announcement goes through the queue.
    auto cbShouldDisplayInterstitial = [announce](Text location) {
        announce(location);
        return true;
    };

    return {.didInitialize = callbacks.Relay(cbDidInitialize),
            .didFailToLoad = callbacks.Relay(cbDidFailToLoadInterstitial),
            .didCache = callbacks.Relay(cbDidCacheInterstitial),
            .didDismiss = callbacks.Relay(cbDidDismissInterstitial),
            .didClose = callbacks.Relay(cbDidCloseInterstitial),
            .didClick = callbacks.Relay(cbDidClickInterstitial),
            .shouldDisplay = cbShouldDisplayInterstitial};
}

bool AdsManager::ShowCrossPromo() {
    // Reading the flag also clears it, so a second call before the next `didCache` gives false. It
    // is raised only by a network that exists, which is why the pointer needs no check below.
    if (!std::exchange(isCrosspromAdsReady, false)) return false;
    networks().crossPromo->ShowInterstitial();
    return true;
}

}  // namespace quillabo
