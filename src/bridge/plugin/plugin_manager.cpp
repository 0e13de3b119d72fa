/*
 * Links the game, the native side and the ad manager. The game asks through facades made on first
 * use, native answers arrive as messages to this object by name, and the ad manager reports each
 * advert's progress by direct calls. Those reports keep the set of showing adverts, mute and
 * restore the listener, and raise the events on which the global manager holds the game. A status
 * remembers whether an interstitial stands in for a rewarded video, so that its close can grant
 * the reward.
 */
#include "bridge/plugin/plugin_manager.h"

#include "bridge/plugin/global_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

constexpr float bannerWatchInterval = 1.5f;
constexpr int albumRequestCode = 100;

}  // namespace

QUILLABO_COMPONENT(PluginManager);

void PluginManager::Describe(Description& d) {
    d.Field("showBannerSceneIdx", &PluginManager::showBannerSceneIdx);
    // Senders use these strings, as SaveImage does with its two outcomes, so an entry must keep
    // its spelling even if the method is renamed.
    d.Method("OnShareSuccessed", &PluginManager::OnShareSuccessed);
    d.Method("OnShareFailed", &PluginManager::OnShareFailed);
    d.Method("OnSaveImageSuccessed", &PluginManager::OnSaveImageSuccessed);
    d.Method("OnSaveImageFailed", &PluginManager::OnSaveImageFailed);
    d.Method("onPermissionGranted", &PluginManager::onPermissionGranted);
    d.Method("onPermissionDenied", &PluginManager::onPermissionDenied);
    d.Method("NBViewDidShow", &PluginManager::OnNewsBlastShown);
    // Each of the three leaves the news view marked as not showing, so they share one handler.
    for (auto message : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"})
        d.Method(message, &PluginManager::OnNewsBlastGone);
    d.Method("willShowStoreProductViewController", &PluginManager::OnStoreShown);
    d.Method("dismissedStoreProductViewController", &PluginManager::OnStoreGone);
}

void PluginManager::OnCreated() {
    Run(WatchForBannerScene());
    notifyHostIsReady();
}

// Looks at the scene index every 1.5 seconds until it is high enough. With showBannerSceneIdx at 1
// and scene 1 already active, it does not wait at all.
Routine PluginManager::WatchForBannerScene() {
    while (world().Get<Scenes>().activeIndex() < showBannerSceneIdx) co_await Seconds(bannerWatchInterval);
    // A scene that is run by itself, without the launch scene, has no adverts.
    if (Current<GlobalManager>(world()) || world().FindComponent<GlobalManager>()) adsPlugin().ShowAd(AdTypeBannerAds);
}

// A failure is only logged, so creation goes on. Off the phones the activity is empty, and this
// ends in the log line each time.
void PluginManager::notifyHostIsReady() {
    try {
        // Comes first so that the ad adapter has this object's name before the activity hears that
        // the engine is ready.
        adsPlugin();
        NativeObject activity = world().Get<AndroidHelper>().getLaunchActivity();
        if (!activity) throw Error("there is no launch activity");
        activity.Call("engineIsReady");
    } catch (const std::exception& error) {
        world().log().Info("The ready notice failed: {}", error.what());
    }
}

// Builds the facade in place on the first call and passes it this object's name, so that native
// answers find the handlers registered above. Later calls return the same facade without
// registering again. The setter is a parameter because each facade names its own differently.
template <class T>
T& PluginManager::Introduced(std::optional<T>& facade, auto setObjectName) {
    if (!facade) std::invoke(setObjectName, facade.emplace(world()), name());
    return *facade;
}

AdsManagerScript& PluginManager::adsPlugin() {
    return Introduced(m_adsPlugin, &AdsManagerScript::SetObjectName);
}

InternalSDKManagerScript& PluginManager::internalSDk() {
    return Introduced(m_internalSDk, &InternalSDKManagerScript::setObjectNameForInternal);
}

ShareControllerScript& PluginManager::sharePlugin() {
    return Introduced(m_sharePlugin, &ShareControllerScript::SetObjectNameForShare);
}

RuntimePermissionScript& PluginManager::permissiom() {
    return Introduced(m_permissiom, &RuntimePermissionScript::setObjectName);
}

RateToolScript& PluginManager::rateTool() {
    return Introduced(m_rateTool, &RateToolScript::SetObjectNameForRT);
}

NewsBlastScript& PluginManager::newsBlast() {
    return Introduced(m_newsBlast, &NewsBlastScript::SetObjectNameForNB);
}

// The answer comes later, through OnPermissionAction.
void PluginManager::RequestPermission() {
    permissiom().requestRuntimePermissions(albumRequestCode, kWriteExternalStorage);
}

void PluginManager::QuitGame() {
    world().Get<AndroidHelper>().getObj().Call("quitGame");
}

bool PluginManager::ShowRewardAdOrShowCrossIfRewardNotReady() {
    if (adsPlugin().ShowAd(AdTypeRewardedAds)) return true;
    if (adsPlugin().ShowInterstitialWithLoading()) {
        // From here the close of an interstitial grants the reward, while its failure cancels
        // that.
        requestingRewardAdStatus = RequestRewardAdStatusCrossing;
        return true;
    }
    internalSDk().popAlertDialog("The video clip is not avaliable now. Please try it later! ");
    return false;
}

bool PluginManager::CheckScreenAdIsShowed() const {
    return std::ranges::any_of(adsShowed, IsFullScreen);
}

bool PluginManager::netAvailable(World& world) {
    return world.Get<Device>().reachability != Reachability::NotReachable;
}

bool PluginManager::isWifi(World& world) {
    return world.Get<Device>().reachability == Reachability::LocalArea;
}

void PluginManager::OnAdsFailed(AdType type) {
    // Once the status is Failed, a later collapse no longer meets the condition for the reward.
    if (type == AdTypeInterstitialAds && requestingRewardAdStatus == RequestRewardAdStatusCrossing)
        requestingRewardAdStatus = RequestRewardAdStatusFailed;
    OnAdsFailedHandler.Raise(type);
}

void PluginManager::OnAdsExpanded(AdType type) {
    world().log().Info("---OnAdsExpanded: {}", NameOf(type));
    // Being a set, it counts a kind once however often it is reported, and one collapse removes
    // it.
    adsShowed.insert(type);
    if (IsFullScreen(type)) {
        auto& listener = world().Get<AudioListener>();
        // Under a second advert the volume is already ours, not the player's.
        if (!storedVolume) storedVolume = listener.volume();
        listener.setVolume(0);
    }
    // Raised last, so a listener that asks CheckAdIsShowed already gets true and finds the sound
    // muted.
    OnAdsShowHandler.Raise(type);
}

void PluginManager::OnAdsCollapsed(AdType type) {
    world().log().Info("---OnAdsCollapsed: {}", NameOf(type));
    adsShowed.erase(type);
    // The reward needs a listener: without one nothing is raised and the status stays as it is.
    if (type == AdTypeInterstitialAds && requestingRewardAdStatus == RequestRewardAdStatusCrossing &&
        !OnAdsRewardHandler.empty()) {
        // Reset before the event, so that a new request made by a listener is not overwritten
        // afterwards.
        requestingRewardAdStatus = RequestRewardAdStatusNode;
        OnAdsRewardHandler.Raise("RewardCross", 1, true);
    }
    // With the volume at 0.8, expanding stores 0.8 and sets 0; collapsing sets 0.8 and empties the
    // store, so a repeated collapse changes nothing. This precedes the remove event, so whatever
    // its listeners resume can be heard.
    if (IsFullScreen(type) && storedVolume) world().Get<AudioListener>().setVolume(*std::exchange(storedVolume, {}));
    OnAdsRemoveHandler.Raise(type);
}

}  // namespace quillabo
