// The hub through which the game reaches the native plug-in. It hands out the facades, turns the native side's
// answers and the ad manager's notifications into events, and mutes the game under a full-screen advert.
#pragma once

#include <set>

#include "bridge/plugin/facades.h"
#include "engine/scene/singleton.h"

namespace quillabo {

class PluginManager : public Singleton<PluginManager> {
public:
    static void Describe(Description& d);

    /// The banner is asked for once a scene with this index or a higher one is active.
    int showBannerSceneIdx = 1;

    Event<AdType> OnAdsLoadedHandler, OnAdsFailedHandler, OnAdsShowHandler, OnAdsRemoveHandler;
    /// Kind, amount, completed.
    Event<std::string, int, bool> OnAdsRewardHandler;
    Event<> OnImageSaveSuccessed, OnImageSaveFailed, OnShareDidSuccessed, OnShareDidFailed;
    /// Has one receiver: `Clear` it and `Add` yours before each request.
    Event<bool> OnPermissionAction;

    // Each is made on first use, and then tells the native side where to send its answers.
    AdsManagerScript& adsPlugin();
    InternalSDKManagerScript& internalSDk();
    ShareControllerScript& sharePlugin();
    RuntimePermissionScript& permissiom();
    RateToolScript& rateTool();
    NewsBlastScript& newsBlast();
    AnalyticsSDKScript analyticsPlugin() const { return AnalyticsSDKScript(world()); }
    MoreGameManagerScript moreGame() const { return {}; }

    /// Asks for leave to write to the photo album.
    void RequestPermission();
    void QuitGame();
    void RateUs() { internalSDk().rateUs(); }
    bool HasRated() { return rateTool().HasRated(); }
    /// A rewarded video, or else an interstitial whose close grants the reward. False, with an alert, without either.
    bool ShowRewardAdOrShowCrossIfRewardNotReady();

    bool CheckAdIsShowed(AdType type) const { return adsShowed.contains(type); }
    bool CheckScreenAdIsShowed() const;
    bool newsblastIsShow() const { return m_newsblastIsShow; }
    bool isShowRate() const { return m_isShowRate; }
    static bool netAvailable(World& world);
    static bool isWifi(World& world);

    // The ad manager's notifications.
    void OnAdsLoaded(AdType type) { OnAdsLoadedHandler.Raise(type); }
    void OnAdsFailed(AdType type);
    void OnAdsExpanded(AdType type);
    void OnAdsCollapsed(AdType type);
    void OnAdsClicked(AdType) {}
    void OnRewarded(bool complete) { OnAdsRewardHandler.Raise("Reward", 1, complete); }

private:
    enum RequestRewardAdStatus {
        RequestRewardAdStatusNode,
        RequestRewardAdStatusRewarding,
        RequestRewardAdStatusCrossing,
        RequestRewardAdStatusFailed,
    };

    void OnCreated() override;
    Routine WatchForBannerScene();
    void notifyHostIsReady();
    template <class T>
    T& Introduced(std::optional<T>& facade, auto setObjectName);

    // The native side's answers.
    void OnShareSuccessed() { OnShareDidSuccessed.Raise(); }
    void OnShareFailed() { OnShareDidFailed.Raise(); }
    void OnSaveImageSuccessed() { OnImageSaveSuccessed.Raise(); }
    void OnSaveImageFailed() { OnImageSaveFailed.Raise(); }
    void onPermissionGranted() { OnPermissionAction.Raise(true); }
    void onPermissionDenied() { OnPermissionAction.Raise(false); }
    void OnNewsBlastShown() { m_newsblastIsShow = true; }
    void OnNewsBlastGone() { m_newsblastIsShow = false; }
    void OnStoreShown() { m_isShowRate = true; }
    void OnStoreGone() { m_isShowRate = false; }

    std::optional<AdsManagerScript> m_adsPlugin;
    std::optional<InternalSDKManagerScript> m_internalSDk;
    std::optional<ShareControllerScript> m_sharePlugin;
    std::optional<RuntimePermissionScript> m_permissiom;
    std::optional<RateToolScript> m_rateTool;
    std::optional<NewsBlastScript> m_newsBlast;

    std::set<AdType> adsShowed;
    /// The listener's volume from before the full-screen advert, while there is one.
    std::optional<float> storedVolume;
    RequestRewardAdStatus requestingRewardAdStatus = RequestRewardAdStatusNode;
    bool m_newsblastIsShow = false, m_isShowRate = false;
};

}  // namespace quillabo
