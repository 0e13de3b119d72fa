/*
 * Puts scripted networks and a scripted native plug-in into the world, so that the bridge can be
 * tested without a phone. The networks append a line of text to one shared script for each request
 * and keep the callbacks they are given, which a test then fires itself. The constructor installs
 * both before a scene exists; Launch loads the scene and turns the hub's events into text, and
 * LaunchAndPreload goes on to start the networks and report two of them as initialised.
 */
#include "bridge/bridge_test.h"

namespace quillabo {
namespace {

using Text = const std::string&;

struct ScriptedAd final : DisplayAd {
    ScriptedAd(NetworkScript& script, Text unit) : script(script), unit(unit) {}
    // Written down so that a test can see when the last owner lets go of an advert. The line goes
    // through a reference, so the script has to outlive the adverts.
    ~ScriptedAd() override { script.calls.push_back("destroy " + unit); }
    void Load(const Request& request, Events events) override {
        script.calls.push_back("load " + unit);
        script.lastRequest = request;
        // Each load adds an entry, even for a unit loaded before. The fixture takes the front
        // entry as the banner and the back one as the interstitial, so the banner has to be loaded
        // first, and after a reload the back entry belongs to the newest load.
        script.displayAds.push_back(std::move(events));
    }
    void Show() override { script.calls.push_back("show " + unit); }
    void Hide() override { script.calls.push_back("hide " + unit); }

    NetworkScript& script;
    std::string unit;
};

struct ScriptedDisplay final : DisplayNetwork {
    explicit ScriptedDisplay(NetworkScript& script) : script(script) {}
    void Initialize(const Configuration&, AdCallback<> completed) override {
        script.calls.push_back("start display");
        script.displayInitialized = std::move(completed);
    }
    std::shared_ptr<DisplayAd> CreateBanner(Text unit) override { return std::make_shared<ScriptedAd>(script, unit); }
    // Banner and interstitial are the same scripted advert; only the unit name in the recorded
    // lines tells them apart.
    std::shared_ptr<DisplayAd> CreateInterstitial(Text unit) override { return CreateBanner(unit); }

    NetworkScript& script;
};

struct ScriptedVideo final : VideoNetwork {
    explicit ScriptedVideo(NetworkScript& script) : script(script) {}
    std::string version() const override { return "1"; }
    void Initialize(Text appId, Events events) override {
        script.calls.push_back("start video " + appId);
        script.video = std::move(events);
    }
    void Load(Text placement) override { script.calls.push_back("load " + placement); }
    void Play(Text placement, const AdOptions&) override { script.calls.push_back("show " + placement); }

    NetworkScript& script;
};

struct ScriptedCrossPromo final : CrossPromoNetwork {
    explicit ScriptedCrossPromo(NetworkScript& script) : script(script) {}
    void Create(Text appId, Text signature, Events events) override {
        script.calls.push_back("start promo " + appId + " " + signature);
        script.crossPromo = std::move(events);
    }
    void SetAutoCache(bool on) override { script.calls.push_back(fmt::format("auto cache {}", on)); }
    void CacheInterstitial() override { script.calls.push_back("load promo"); }
    void ShowInterstitial() override { script.calls.push_back("show promo"); }

    NetworkScript& script;
};

}  // namespace

BridgeTest::BridgeTest() {
    // Captures the fixture and not its values, so a test can change debug or adIds before Launch
    // and the new values are the ones answered. A method not named here gets an empty value.
    auto plugin = [this](std::string_view method, NativeArguments arguments) -> NativeValue {
        if (method == "getDebugMode") return debug;
        // The type arrives as a 32-bit integer; another kind of argument would make std::get
        // throw. A type missing from the map yields an empty string, while AdTypeRewardedAds
        // yields "app,reward,video".
        if (method == "getAdid") return adIds[AdType(std::get<int32_t>(arguments[0]))];
        if (method == "getSdCardPath") return dataFolder.path().string();
        return {};
    };
    auto& bridge = world.Get<NativeBridge>();
    bridge.Publish(NativeBridge::playerClass, "currentActivity", plugin);
    bridge.Publish("com.common.android.LaunchActivity", "actInstance", plugin);
    for (auto manager :
         {"com.common.android.InternalInterfaceManager", "com.common.ads.AdsManager",
          "com.common.android.analyticscenter.AnalyticsManager", "com.common.android.permission.PermissionHelper"})
        bridge.Publish(manager, "instance", plugin);

    world.Get<AdNetworks>() = {std::make_unique<ScriptedDisplay>(script), std::make_unique<ScriptedVideo>(script),
                               std::make_unique<ScriptedCrossPromo>(script)};
}

void BridgeTest::Launch(std::string_view attributes) {
    // The attributes are pasted into the AdsManager element as they are, so they have to be
    // written as name="value"; an empty view leaves the element bare.
    Load(fmt::format(R"(<Object name="hub"> <PluginManager showBannerSceneIdx="2"/> </Object>
                        <Object name="global"> <GlobalManager/> </Object>
                        <Object name="ads"> <AdsManager {}/> </Object>)",
                     attributes));
    auto record = [this](Event<AdType>& event, std::string_view verb) {
        // The handler runs long after record has returned, so it copies the verb. That copy is
        // only a view, which stays valid because the verbs passed below are string literals.
        event.Add(hub(), [=, this](AdType type) { notifications.push_back(fmt::format("{} {}", verb, NameOf(type))); });
    };
    record(hub().OnAdsLoadedHandler, "loaded");
    record(hub().OnAdsFailedHandler, "failed");
    record(hub().OnAdsShowHandler, "shown");
    record(hub().OnAdsRemoveHandler, "closed");
    hub().OnAdsRewardHandler.Add(hub(), [this](Text kind, int amount, bool completed) {
        notifications.push_back(fmt::format("{} {} {}", kind, amount, completed));
    });
}

void BridgeTest::LaunchAndPreload(std::string_view attributes) {
    Launch(attributes);
    ads().PreloadAllAds();
    // These callbacks are filled in when the networks are started, so they can be fired only after
    // PreloadAllAds. The cross-promotion network is given no such call.
    script.displayInitialized();
    script.video.initialized();
    Step();
    // Forgets the requests made while starting, so that a test sees only what it causes itself.
    // The collected advert events stay, since banner() and interstitial() need them.
    script.calls.clear();
}

std::vector<std::string> BridgeTest::LoggedSince(LogKind kind) {
    auto lines = Logged(kind);
    // Drops what an earlier call has already returned and moves the mark in the same step. With 3
    // lines seen and 5 logged, the first 3 are erased, 2 are returned and the mark becomes 5. A
    // kind not asked for before starts at 0. The log must not shrink in between, or the erase
    // would run past its end.
    lines.erase(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(std::exchange(seen[kind], lines.size())));
    return lines;
}

}  // namespace quillabo
