#include <thread>

#include "bridge/ads/ads_manager.h"
#include "bridge/ads/game_helper.h"
#include "bridge/plugin/plugin_manager.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/device/device.h"
#include "host/game.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

// Answers before Launch returns, with whatever succeeds holds at that moment, so a test can switch
// from success to failure between two calls.
struct RecordingLauncher final : ProgramLauncher {
    void Launch(std::vector<std::string> command, Outcome outcome) override {
        commands.push_back(std::move(command));
        outcome(succeeds);
    }
    std::vector<std::vector<std::string>> commands;
    bool succeeds = true;
};

class DesktopPluginTest : public PixelTest {
protected:
    using PixelTest::PixelTest;

    void Start(GameOptions options = {}) {
        world.Get<Content>().Supply("scenes/Desk.xml", R"(<Scene>
            <Object name="Camera" tag="MainCamera" at="0 0 -10"> <Camera/> </Object>
            <Object name="background"> <Sprite image="samples/background"/> </Object>
            <Object name="ads"> <AdsManager/> </Object> <Object name="global"> <GlobalManager/> </Object>
        </Scene>)");
        options.scene = "Desk";
        StartGame(world, std::move(options));
    }
    void Dismiss() {
        auto button = world.FindWithTag("Dismiss");
        TapScreen(Canvas::WorldToScreen(*button, button->position()));
    }
    /// Gives another thread or process real time to bring that about.
    void Await(FunctionRef<bool()> condition) {
        // Sleeps 2 milliseconds before each check, so 120 steps give the other side about a
        // quarter of a second. The condition is called again at each step, and some tests rely on
        // that to repeat a request until it is granted.
        StepUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(2)), condition(); }, 120);
    }
    PluginManager& hub() { return PluginManager::Instance(world); }
};

TEST_F(DesktopPluginTest, ByDefaultThereAreNoAdvertsAndAPictureCanBeSaved) {
    Start();
    std::optional<std::string> path;
    hub().OnPermissionAction.Add(hub(), [&](bool granted) {
        if (granted) path = hub().sharePlugin().SaveImage("Album", "picture");
    });
    hub().RequestPermission();
    StepSeconds(4);
    // The path is set only if permission was granted; otherwise value() throws and the test fails
    // here.
    EXPECT_THAT(path.value(), testing::StartsWith(dataFolder.path() / "Pictures/Album/"));

    EXPECT_FALSE(AdsManager::Instance(world).ShowAds(AdTypeInterstitialAds));
    EXPECT_THAT(Logged(LogKind::Advert), IsEmpty());
    hub().QuitGame();
    EXPECT_TRUE(world.Get<Device>().quitRequested);
}

TEST_F(DesktopPluginTest, AnAlertWaitsForItsButtonAndAToastGoesByItself) {
    Start();
    // Game time stands still from here on, and both the toast's timer and the alert's button must
    // work all the same.
    world.timeScale = 0;
    hub().internalSDk().popAlertDialog("Fail to save. This app does not have the access to your photos or videos.");
    hub().internalSDk().makeToast("Banner广告加载成功！");
    Step(30);
    SaveShot("alert");
    EXPECT_TRUE(world.Find("Toast"));
    StepSeconds(3);
    EXPECT_FALSE(world.Find("Toast"));
    EXPECT_TRUE(world.Find("Alert"));
    Dismiss();
    EXPECT_FALSE(world.Find("Alert"));
}

TEST_F(DesktopPluginTest, ADebugToastShowsTheCharactersThatQuicksandLacks) {
    Start({.debug = true});
    auto shown = [&](const std::function<void()>& show) {
        show();
        // Both pictures are taken equally long after their toast, so only the characters can make
        // them differ.
        Step(30);
        return Screen();
    };
    // A character that no font has, once for each of the toast's: a row of boxes.
    std::string unknown;
    for (int i = 0; i < 8; ++i) unknown += "\U000F0000";
    const Bitmap boxes = shown([&] { hub().internalSDk().makeToast(unknown); });
    const Bitmap request = shown([&] { GameHelper::ShowFullScreenAds(world, /*withLoading=*/false); });
    SaveShot("toast");
    // Were the glyphs missing, the message would come out as the same row of boxes.
    EXPECT_FALSE(request == boxes);
    EXPECT_THAT(Logged(LogKind::Native), Contains(HasSubstr("请求展示全屏广告")));
}

TEST_F(DesktopPluginTest, SharesAndWebAddressesGoOutAsArgumentListsAndFailureIsFailure) {
    auto owned = std::make_unique<RecordingLauncher>();
    // The game takes ownership of the launcher below, so a reference is kept here to read its
    // commands later.
    auto& launcher = *owned;
    Start({.launcher = std::move(owned)});
    std::string outcomes;
    hub().OnShareDidSuccessed.Add(hub(), [&] { outcomes += "shared "; });
    hub().OnShareDidFailed.Add(hub(), [&] { outcomes += "failed "; });

    // The shell characters and the space in the path must each stay inside a single argument.
    hub().sharePlugin().ShareToEmail("Look", "$(slime); fun", "/a b.png");
    launcher.succeeds = false;
    hub().sharePlugin().ShareToFacebook("Hi", "/a.png");
    for (auto url :
         {"https://example.org/?a&b", "--help", "/bin/sh", "pages/../pages/privacy.html", "pages/privacy.html"})
        world.Get<Device>().OpenUrl(url);
    Step();
    EXPECT_EQ(outcomes, "shared failed ");
    EXPECT_THAT(launcher.commands,
                ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "Look", "--body", "$(slime); fun",
                                        "--attach", "/a b.png"),
                            ElementsAre("xdg-email", "--utf8", "--body", "Hi", "--attach", "/a.png"),
                            ElementsAre("xdg-open", "https://example.org/?a&b"),
                            ElementsAre("xdg-open", ::testing::EndsWith("/content/pages/privacy.html"))));
}

TEST_F(DesktopPluginTest, OnlyAProgramThatEndsWellHasSucceeded) {
    auto& launcher = world.Provide<ProgramLauncher>(std::make_unique<SystemLauncher>());
    for (auto [program, expected] : {std::pair("true", true), {"false", false}, {"no-such-program", false}}) {
        // Empty until the launcher answers, which tells a program that has not ended yet from one
        // that failed. A program that cannot be started must answer as well, or the wait would be
        // in vain.
        std::optional<bool> outcome;
        launcher.Launch({program}, [&](bool succeeded) { outcome = succeeded; });
        Await([&] { return outcome.has_value(); });
        EXPECT_EQ(outcome, expected) << program;
    }
}

// Runs its test twice, with the world either waiting for loads or leaving them to finish on their
// own.
class StandInNetworksTest : public DesktopPluginTest, public testing::WithParamInterface<bool> {
protected:
    StandInNetworksTest() : DesktopPluginTest({.waitForLoads = GetParam()}) {}
};

TEST_P(StandInNetworksTest, EveryKindShowsClosesAndIsReadyAgain) {
    Start({.testAds = true});
    auto& ads = AdsManager::Instance(world);
    ads.PreloadAllAds();
    Await([&] { return bool(world.Find("TestBanner")); });

    // The last kind comes twice, so that it must have been loaded again after it was closed.
    for (AdType type : {AdTypeInterstitialAds, AdTypeRewardedAds, AdTypeCrosspromoAds, AdTypeCrosspromoAds}) {
        // Asks again at each step, since ShowAds returns false until an advert of that kind has
        // loaded.
        Await([&] { return ads.ShowAds(type); });
        Await([&] { return hub().CheckAdIsShowed(type); });
        EXPECT_EQ(Logged(LogKind::Advert).back(), NameOf(type));
        EXPECT_EQ(world.Get<AudioListener>().volume(), 0);
        Step(30);
        SaveShot("advert");
        Dismiss();
        Await([&] { return !hub().CheckScreenAdIsShowed(); });
        // Closing the advert must leave the game running at normal speed.
        EXPECT_EQ(world.timeScale, 1);
    }

    Await([&] { return ads.ShowInterstitialWithLoading(); });
    PressScreen({5, 1130});
    // Even a press 5 pixels from the left edge lands on the interface, so the game beneath does
    // not get it.
    EXPECT_TRUE(world.Get<EventSystem>().IsPointerOverInterface());
    Step(14);
    SaveShot("blocker");
}

// The parameter is waitForLoads, so true is named Headless and false Threaded.
INSTANTIATE_TEST_SUITE_P(, StandInNetworksTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Headless" : "Threaded"; });

}  // namespace
}  // namespace quillabo
