#include <fstream>

#include "bridge/bridge_test.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/device/device.h"

namespace quillabo {
namespace {

class PauseRecorder : public Component {
public:
    static void Describe(Description& d) {
        d.Method("Pause", &PauseRecorder::Pause);
        d.Method("Resume", &PauseRecorder::Resume);
    }
    bool paused = false;

private:
    void Pause() { paused = true; }
    void Resume() { paused = false; }
};

class PluginManagerTest : public BridgeTest {
protected:
    void UseEverything() {
        hub().RequestPermission();
        hub().sharePlugin().ShareToEmail("Look", "my slime", "a.png");
        hub().sharePlugin().ShareToTwitter("my slime", "a.png");
        hub().RateUs();
        hub().analyticsPlugin().SendEvent("play", "poke", "hole", int64_t(1) << 40);
        hub().QuitGame();
    }

    AudioListener& listener = world.Get<AudioListener>();
};

TEST_F(PluginManagerTest, EachFacadeIntroducesTheHubOnceBeforeItsFirstCall) {
    Launch();
    UseEverything();
    EXPECT_THAT(Logged(LogKind::Native),
                ElementsAre("setGameObjName [PluginManager]", "engineIsReady", "setGameObjectName [PluginManager]",
                            "requestRuntimePermissionsForEngine 100 8388608", "setGameObjectName [PluginManager]",
                            "sendEmailAndFilePic Look my slime a.png", "sendEmailAndFilePic  my slime a.png",
                            "setGameObjectName [PluginManager]", "rateUs", "sendEvent play poke hole 1099511627776",
                            "quitGame"));
}

TEST_F(PluginManagerTest, OffThePhoneEverythingIsNeutral) {
    world.Get<Device>().platform = Platform::Editor;
    debug = true;
    Launch();
    hub().OnImageSaveFailed.Add(hub(), [] { ADD_FAILURE(); });
    UseEverything();
    EXPECT_FALSE(hub().adsPlugin().getDebugMode());
    EXPECT_FALSE(hub().adsPlugin().ShowAd(AdTypeBannerAds));
    EXPECT_FALSE(hub().sharePlugin().SaveImage("Album", "picture"));
    EXPECT_THAT(Logged(LogKind::Native), IsEmpty());
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre(HasSubstr("ready notice failed")));
}

TEST_F(PluginManagerTest, AnswersReachTheHubByName) {
    Launch();
    std::vector<bool> permissions;
    hub().OnPermissionAction.Add(hub(), [&](bool granted) { permissions.push_back(granted); });
    auto answer = [&](std::string message) {
        world.Get<NativeBridge>().Answer("[PluginManager]", message, "100");
        Step();
        return std::pair(hub().newsblastIsShow(), hub().isShowRate());
    };
    answer("onPermissionDenied");
    answer("onPermissionGranted");
    EXPECT_THAT(permissions, ElementsAre(false, true));
    EXPECT_EQ(answer("NBViewDidShow"), std::pair(true, false));
    EXPECT_EQ(answer("willShowStoreProductViewController"), std::pair(true, true));
    EXPECT_EQ(answer("viewDidClickOK"), std::pair(false, true));
    EXPECT_EQ(answer("dismissedStoreProductViewController"), std::pair(false, false));
}

TEST_F(PluginManagerTest, SoundAndTimeAreHeldAccordingToTheKindOfAdvert) {
    Launch();
    auto audio = world.Create("[AudioManager]")->Add<PauseRecorder>();
    listener.setVolume(0.7f);
    auto state = [&] {
        return std::tuple(listener.volume(), audio->paused, world.timeScale, hub().CheckScreenAdIsShowed());
    };
    const auto playing = state();
    const std::pair<AdType, decltype(playing)> cases[] = {{AdTypeBannerAds, playing},
                                                          {AdTypeInterstitialAds, {0, true, 0, true}},
                                                          {AdTypeRewardedAds, {0, true, 0, true}},
                                                          {AdTypeCrosspromoAds, {0, true, 1, true}}};
    for (const auto& [type, held] : cases) {
        hub().OnAdsExpanded(type);
        EXPECT_EQ(state(), held) << NameOf(type);
        hub().OnAdsCollapsed(type);
        EXPECT_EQ(state(), playing) << NameOf(type);
    }
}

TEST_F(PluginManagerTest, AStrayCloseOrOverlappingAdvertsDoNotLeaveTheGameMuted) {
    Launch();
    hub().OnAdsCollapsed(AdTypeInterstitialAds);
    EXPECT_EQ(listener.volume(), 1);

    for (AdType type : {AdTypeCrosspromoAds, AdTypeInterstitialAds}) hub().OnAdsExpanded(type);
    for (AdType type : {AdTypeInterstitialAds, AdTypeCrosspromoAds}) hub().OnAdsCollapsed(type);
    EXPECT_EQ(listener.volume(), 1);

    listener.setVolume(0);
    hub().OnAdsCollapsed(AdTypeInterstitialAds);
    EXPECT_EQ(listener.volume(), 0) << "the player has switched the sound off since";
}

TEST_F(PluginManagerTest, ARewardFallsBackOnAnInterstitialAndThenOnAnAlert) {
    LaunchAndPreload();
    EXPECT_FALSE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_EQ(Logged(LogKind::Native).back(),
              "popAlertDialog The video clip is not avaliable now. Please try it later! ");

    interstitial().loaded();
    script.video.playable("reward", true);
    Step();
    EXPECT_TRUE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_TRUE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    StepSeconds(2.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("show reward", "load reward", "show display"));

    interstitial().closed();
    interstitial().closed();
    Step(2);
    EXPECT_THAT(notifications, Contains("RewardCross 1 true").Times(1));
}

TEST_F(PluginManagerTest, PicturesOfOneSecondAreAllKeptAndAnUnwritableAlbumFails) {
    Launch();
    std::tm moment{.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 2, .tm_mon = 0, .tm_year = 131, .tm_isdst = -1};
    world.Get<Device>().clock = [now = std::mktime(&moment)] { return now; };
    std::string outcomes;
    hub().OnImageSaveSuccessed.Add(hub(), [&] { outcomes += "saved "; });
    hub().OnImageSaveFailed.Add(hub(), [&] { outcomes += "failed "; });

    hub().sharePlugin().SaveImage("Album", "one");
    auto second = hub().sharePlugin().SaveImage("Album", "two");
    EXPECT_EQ(ReadFile(dataFolder.path() / "Album/20310102130405.png"), "one");
    EXPECT_EQ(ReadFile(dataFolder.path() / "Album/20310102130405_2.png"), "two");
    EXPECT_EQ(Logged(LogKind::Native).back(), "refreshDCIM " + second.value());

    std::ofstream(dataFolder.path() / "Blocked") << "a file where the album should be";
    EXPECT_FALSE(hub().sharePlugin().SaveImage("Blocked", "three"));
    EXPECT_EQ(outcomes, "saved saved failed ");
}

}  // namespace
}  // namespace quillabo
