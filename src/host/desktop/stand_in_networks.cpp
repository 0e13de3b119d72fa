/*
 * Plays the part of three advert networks with notices in place of adverts. Installing them makes
 * them share the world's one Stage, through which they show notices and report back. Each network
 * or advert first stores the listeners it is given, then reports through them. For full-screen
 * adverts, closing the notice is what sets off the closing reports.
 */
#include "host/desktop/stand_in_networks.h"

#include "bridge/ads/ad_networks.h"
#include "engine/scene/world.h"
#include "host/desktop/callback_thread.h"
#include "host/desktop/notice.h"

namespace quillabo {
namespace {

// StandInAdId hands this name out and Play compares against it, so both must use the same
// constant.
constexpr std::string_view rewardedPlacement = "test-rewarded";
constexpr float videoLength = 5;

/// What the three have in common: a way to call back, and a way to be seen.
class Stage {
public:
    explicit Stage(World& world) : world(world) {
        // A run that waits for its workers must be repeatable, and so gets its callbacks at once.
        if (!world.options().waitForLoads) thread.emplace();
    }

    void CallBack(auto callback, auto... arguments) {
        // Copies the callback and its arguments, since the thread may run them after the caller
        // has returned. Without a thread the call runs right here, before CallBack returns.
        auto call = [=] { callback(arguments...); };
        thread ? thread->Post(call) : call();
    }

    Ref<Notice> Present(AdType type, const std::string& caption) {
        world.log().Write(LogKind::Advert, NameOf(type));
        return Notice::Show(world, IsFullScreen(type) ? "TestAdvert" : "TestBanner", caption);
    }

private:
    World& world;
    std::optional<CallbackThread> thread;
};

class StandInAd final : public DisplayAd {
public:
    StandInAd(Stage& stage, AdType type) : stage(stage), type(type) {}
    ~StandInAd() override {
        // The notice is kept across scenes, so it has to be removed along with its advert.
        // Destroying the object directly skips Close, and so no closing is reported.
        if (view) view->object().Destroy();
    }

    void Load(const Request&, Events listeners) override {
        // Stored before the report: without a thread, `loaded` runs at once and may lead straight
        // to Show, which reads the events.
        events = std::move(listeners);
        stage.CallBack(events.loaded);
    }

    void Show() override {
        // A notice that already exists is only made visible again, as after Hide. That makes no
        // second notice and repeats no opening report.
        if (view) return view->SetActive(true);
        view = stage.Present(type, IsFullScreen(type) ? "Display interstitial" : "TEST ADVERT: banner");
        // Banners stop here, so they report neither opening nor closing.
        if (!IsFullScreen(type)) return;
        stage.CallBack(events.opening);
        // The listener holds the stage and a copy of `closed` instead of `this`, so it does not
        // depend on the advert object.
        view->onClosed.Add(view, [&stage = stage, closed = events.closed] { stage.CallBack(closed); });
    }

    void Hide() override {
        if (view) view->SetActive(false);
    }

private:
    Stage& stage;
    AdType type;
    Events events;
    Ref<Notice> view;
};

class StandInDisplay final : public DisplayNetwork {
public:
    explicit StandInDisplay(Stage& stage) : stage(stage) {}

    void Initialize(const Configuration&, AdCallback<> completed) override { stage.CallBack(completed); }
    std::shared_ptr<DisplayAd> CreateBanner(const std::string&) override {
        return std::make_shared<StandInAd>(stage, AdTypeBannerAds);
    }
    std::shared_ptr<DisplayAd> CreateInterstitial(const std::string&) override {
        return std::make_shared<StandInAd>(stage, AdTypeInterstitialAds);
    }

private:
    Stage& stage;
};

class StandInVideo final : public VideoNetwork {
public:
    explicit StandInVideo(Stage& stage) : stage(stage) {}

    std::string version() const override { return "stand-in"; }
    void Initialize(const std::string&, Events listeners) override {
        events = std::move(listeners);
        stage.CallBack(events.initialized);
    }
    // Nothing is fetched, so any placement is reported playable straight away.
    void Load(const std::string& placement) override { stage.CallBack(events.playable, placement, true); }

    void Play(const std::string& placement, const AdOptions&) override {
        auto view = placement == rewardedPlacement
                        ? stage.Present(AdTypeRewardedAds, fmt::format("Rewarded video: {} seconds", videoLength))
                        : stage.Present(AdTypeInterstitialAds, "Video interstitial");
        stage.CallBack(events.started, placement);
        // The last argument says whether the video was watched to its end. Closing after 3 seconds
        // gives false, after 6 gives true. The placement is captured by copy, because the caller's
        // string may be gone by the time the notice closes.
        view->onClosed.Add(view, [=, this] { stage.CallBack(events.finished, placement, view->age() >= videoLength); });
    }

private:
    Stage& stage;
    Events events;
};

class StandInCrossPromo final : public CrossPromoNetwork {
public:
    explicit StandInCrossPromo(Stage& stage) : stage(stage) {}

    void Create(const std::string&, const std::string&, Events listeners) override {
        events = std::move(listeners);
        stage.CallBack(events.didInitialize, true);
    }
    void SetAutoCache(bool on) override { autoCache = on; }
    void CacheInterstitial() override { stage.CallBack(events.didCache, location); }

    void ShowInterstitial() override {
        // Asked directly and not through the stage, since the answer is needed before going on. A
        // refusal shows nothing and reports nothing.
        if (!events.shouldDisplay(location)) return;
        auto view = stage.Present(AdTypeCrosspromoAds, "Cross-promotion");
        view->onClosed.Add(view, [this] {
            stage.CallBack(events.didDismiss, location);
            stage.CallBack(events.didClose, location);
            // The next advert is cached after the dismissal and the closing have been handed over,
            // so its report follows theirs.
            if (autoCache) CacheInterstitial();
        });
    }

private:
    const std::string location = "Default";
    Stage& stage;
    Events events;
    bool autoCache = false;
};

}  // namespace

void InstallStandInNetworks(World& world) {
    // One stage for all three means one callback thread at most. The networks keep references to
    // it, so it must outlive them.
    auto& stage = world.Get<Stage>();
    world.Get<AdNetworks>() = {std::make_unique<StandInDisplay>(stage), std::make_unique<StandInVideo>(stage),
                               std::make_unique<StandInCrossPromo>(stage)};
}

std::string StandInAdId(AdType type) {
    switch (type) {
        case AdTypeBannerAds: return "test-banner";
        case AdTypeInterstitialAds: return "test-interstitial";
        // Gives "test-app,test-rewarded,test-video"; the middle part is what Play recognises as
        // rewarded.
        case AdTypeRewardedAds: return fmt::format("test-app,{},test-video", rewardedPlacement);
        case AdTypeCrosspromoAds: return "test-app,test-signature";
        default: return "";
    }
}

}  // namespace quillabo
