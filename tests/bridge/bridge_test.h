// The fixture of the bridge's tests: a plug-in that answers as it is told, and networks that only write down what
// they are asked and leave it to the test to call back.
#pragma once

#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"
#include "support/world_test.h"

namespace quillabo {

struct NetworkScript {
    std::vector<std::string> calls;
    AdCallback<> displayInitialized;
    /// In the order of loading.
    std::vector<DisplayAd::Events> displayAds;
    DisplayAd::Request lastRequest;
    VideoNetwork::Events video;
    CrossPromoNetwork::Events crossPromo;
};

class BridgeTest : public WorldTest {
protected:
    BridgeTest();

    /// Loads a scene with an ad manager that has those attributes, and a global manager.
    void Launch(std::string_view attributes = {});
    /// Also has the three networks initialised, with nothing loaded yet.
    void LaunchAndPreload(std::string_view attributes = {});
    std::vector<std::string> TakeCalls() { return std::exchange(script.calls, {}); }
    /// What has been logged of that kind since the last time it was asked.
    std::vector<std::string> LoggedSince(LogKind kind);

    PluginManager& hub() { return PluginManager::Instance(world); }
    AdsManager& ads() { return AdsManager::Instance(world); }
    DisplayAd::Events& banner() { return script.displayAds.front(); }
    DisplayAd::Events& interstitial() { return script.displayAds.back(); }

    std::map<AdType, std::string> adIds{{AdTypeBannerAds, "banner"},
                                        {AdTypeInterstitialAds, "display"},
                                        {AdTypeRewardedAds, "app,reward,video"},
                                        {AdTypeCrosspromoAds, "app,signature"}};
    bool debug = false;
    NetworkScript& script = world.Get<NetworkScript>();
    /// What the hub has raised, as "shown AdTypeRewardedAds" or "Reward 1 true".
    std::vector<std::string> notifications;

private:
    std::map<LogKind, size_t> seen;
};

}  // namespace quillabo
