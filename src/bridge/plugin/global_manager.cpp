/*
 * Hands its settings to the device and the input when created, then follows the hub's advert
 * events. Showing and removal both end in the same routine, which is given the message for the
 * sound service and the time scale to set.
 */
#include "bridge/plugin/global_manager.h"

#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace quillabo {

QUILLABO_COMPONENT(GlobalManager);

void GlobalManager::Describe(Description& d) {
    d.Field("frameRate", &GlobalManager::frameRate);
    d.Field("multiTouchEnabled", &GlobalManager::multiTouchEnabled);
    d.Field("onAppResume", &GlobalManager::onAppResume);
    d.Field("adsManager", &GlobalManager::adsManager);
    d.Field("audioManager", &GlobalManager::audioManager);
    d.Method("OnApplicationWillEnterForeground", &GlobalManager::OnApplicationWillEnterForeground);
}

void GlobalManager::OnCreated() {
    auto& device = world().Get<Device>();
    device.targetFrameRate = frameRate;
    world().Get<Input>().multiTouchEnabled = multiTouchEnabled;

    // A reference that is already set wins over the search.
    if (!adsManager) adsManager = world().FindComponent<AdsManager>();
    // The editor may go without one, because the advert facades do not ask for it there.
    if (!adsManager && !device.isEditor()) world().log().Error("adsManager is null");
}

void GlobalManager::OnEnable() {
    auto& hub = PluginManager::Instance(world());
    showListener = hub.OnAdsShowHandler.Add(this, &GlobalManager::OnAdsShow);
    removeListener = hub.OnAdsRemoveHandler.Add(this, &GlobalManager::OnAdsRemoved);
}

// Adverts that do not fill the screen leave both sound and time alone.
void GlobalManager::Hold(AdType type, std::string_view audioMessage, float timeScale) {
    if (!IsFullScreen(type)) return;
    // Looked for only now, since the sound service is made on first use.
    if (!audioManager) audioManager = world().Find("[AudioManager]");
    // The sound service is reached by message name only, so "Pause" and "Resume" must match the
    // names it registers.
    if (audioManager) audioManager->SendMessage(audioMessage);
    // Cross-promotion adverts leave the game clock untouched, both when they show and when they
    // go.
    if (type != AdTypeCrosspromoAds) world().timeScale = timeScale;
}

}  // namespace quillabo
