/*
 * Checks the hub and its facades from both sides: which native calls an operation makes on the
 * phone and elsewhere, and what the hub does with answers, advert events and saved pictures. Most
 * tests launch the fixture's scene, act through the hub and then compare the native log, the
 * raised events or the state of the world. The native log is compared in order, so the sequence of
 * calls within a test is part of what it asserts. Where the platform matters it is set before the
 * launch, because native objects are looked up once.
 */
#include <fstream>

#include "bridge/bridge_test.h"
#include "bridge/plugin/global_manager.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace quillabo {
namespace {

// Notes whether the sound was told to pause. The two methods are private and are reached by the
// names registered in Describe, so those names have to match the messages sent to the audio
// object.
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
    // Two tests share this sequence: one compares the native log line by line, the other expects
    // that log to stay empty. Adding or moving a call here changes the list expected on the phone.
    void UseEverything() {
        hub().RequestPermission();
        hub().sharePlugin().ShareToEmail("Look", "my slime", "a.png");
        hub().sharePlugin().ShareToTwitter("my slime", "a.png");
        hub().RateUs();
        // The value is 1099511627776, which does not fit in 32 bits, so a narrowing on the way to
        // the native side would show in the log.
        hub().analyticsPlugin().SendEvent("play", "poke", "hole", int64_t(1) << 40);
        hub().QuitGame();
        hub().newsBlast().StartNews(true);
    }

    AudioListener& listener = world.Get<AudioListener>();
};

TEST_F(PluginManagerTest, EachFacadeIntroducesTheHubOnceBeforeItsFirstCall) {
    Launch();
    UseEverything();
    // The introduction comes once before a facade's first call, and not again: the second share
    // follows the first directly. That second line has two spaces because a share to Twitter
    // passes an empty subject.
    EXPECT_THAT(Logged(LogKind::Native),
                ElementsAre("setGameObjName [PluginManager]", "engineIsReady", "setGameObjectName [PluginManager]",
                            "requestRuntimePermissionsForEngine 100 8388608", "setGameObjectName [PluginManager]",
                            "sendEmailAndFilePic Look my slime a.png", "sendEmailAndFilePic  my slime a.png",
                            "setGameObjectName [PluginManager]", "rateUs", "sendEvent play poke hole 1099511627776",
                            "quitGame", "setGameObjectName [PluginManager]", "doNewsBlast"));
}

TEST_F(PluginManagerTest, OffThePhoneEverythingIsNeutral) {
    world.Get<Device>().platform = Platform::Editor;
    // The plug-in would now answer true, so the false expected below shows that it was not asked.
    debug = true;
    Launch();
    // Saving returns nothing off the phone, but it must not be reported to the game as a failure
    // either.
    hub().OnImageSaveFailed.Add(hub(), [] { ADD_FAILURE(); });
    UseEverything();
    EXPECT_FALSE(hub().adsPlugin().getDebugMode());
    EXPECT_FALSE(hub().adsPlugin().ShowAd(AdTypeBannerAds));
    EXPECT_FALSE(hub().sharePlugin().SaveImage("Album", "picture"));
    // Empty even after the launch, so the introductions and the ready notice have not reached the
    // native side either.
    EXPECT_THAT(Logged(LogKind::Native), IsEmpty());
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre(HasSubstr("ready notice failed")));
}

TEST_F(PluginManagerTest, EachOperationMakesItsOwnNativeCallOnThePhoneAndNoneElsewhere) {
    // These answers differ from the neutral ones, so a value that really came from the native side
    // can be told from a default.
    const std::map<std::string_view, NativeValue> answers{{"isRate", true},
                                                          {"checkNetworkAvailable", true},
                                                          {"isTablet", true},
                                                          {"densityScale", 1.5f},
                                                          {"listAssetFiles", int32_t(3)},
                                                          {"getAdid", std::string("unit")},
                                                          {"getTestDeviceid", std::string("device")}};
    for (auto manager :
         {"com.common.android.InternalInterfaceManager", "com.common.ads.AdsManager",
          "com.common.android.analyticscenter.AnalyticsManager", "com.common.android.permission.PermissionHelper"}) {
        // Takes the place of the fixture's answers for these managers: getAdid now gives "unit"
        // instead of "banner", and getSdCardPath, which is not in the map, gives an empty value.
        world.Get<NativeBridge>().Publish(manager, "instance", [answers](std::string_view method, NativeArguments) {
            auto found = answers.find(method);
            return found == answers.end() ? NativeValue() : found->second;
        });
    }
    // The native objects are looked up once, so the platforms that have none come first.
    world.Get<Device>().platform = Platform::Editor;
    Launch();
    // The result is dropped on purpose. The call moves the mark past whatever the launch has
    // logged, so the first case starts from an empty list.
    LoggedSince(LogKind::Native);

    // Turns answers of different types into text so that one table can hold them: true becomes
    // "true", 1.5f becomes "1.5" and a float of zero becomes "0".
    auto said = [](auto answer) { return fmt::format("{}", answer); };
    auto& internal = hub().internalSDk();
    auto& analytics = KavroAnalyticsAdapter::getInstance(world);
    // Each row gives an operation, the native calls expected on the phone, and the result there
    // and elsewhere. Operations without a result use the comma operator to return an empty string,
    // which matches the answer and neutral fields left out of their rows.
    const struct {
        std::function<std::string()> use;
        std::vector<std::string> calls;
        std::string answer, neutral;
    } cases[] = {
        {[&] { return hub().newsBlast().StartNews(true), ""; }, {"doNewsBlast"}},
        {[&] { return hub().newsBlast().CancelShowNewsBlast(), ""; }, {}},
        {[&] { return said(hub().HasRated()); }, {"isRate"}, "true", "false"},
        {[&] { return hub().rateTool().RateForID("app", "Rate us!"), ""; }, {"rateUs"}},
        {[&] { return hub().rateTool().OpenUrl("https://slime"), ""; }, {"openUrl https://slime"}},
        {[&] { return KavroInternalAdapter::getInstance(world).dissmissRateUs(), ""; }, {"dissmissRateUs"}},
        {[&] { return internal.makeToast("hello"), ""; }, {"makeToast hello"}},
        {[&] { return said(internal.checkNetworkAvailable()); }, {"checkNetworkAvailable"}, "true", "false"},
        {[&] { return said(internal.isTablet()); }, {"isTablet"}, "true", "false"},
        {[&] { return said(internal.densityScale()); }, {"densityScale"}, "1.5", "0"},
        {[&] { return said(internal.listAssetFiles("tables")); }, {"listAssetFiles tables"}, "3", "0"},
        {[&] { return internal.getSDCardPath(); }, {"getSdCardPath"}},
        // Without a storage root there is nowhere to save to.
        {[&] { return internal.saveToAlbum("picture", "Album"), ""; }, {"getSdCardPath"}},
        {[&] { return internal.refreshDCIM("a.png"), ""; }, {"refreshDCIM a.png"}},
        {[&] { return internal.showMoreGames(), ""; }, {"showMoreGame"}},
        {[&] { return internal.doNewsBlast(), ""; }, {"doNewsBlast"}},
        {[&] { return internal.sendEmail("Hi", "slime"), ""; }, {"sendMailByIntent Hi slime"}},
        {[&] { return internal.sendEmailAndFilePic("Hi", "slime", "a.png"), ""; },
         {"sendEmailAndFilePic Hi slime a.png"}},
        {[&] { return internal.endSession(), ""; }, {"endSession"}},
        {[&] { return hub().sharePlugin().ShareToFacebook("slime", "a.png"), ""; },
         {"sendEmailAndFilePic  slime a.png"}},
        {[&] { return hub().sharePlugin().ShareToInstagram("slime", "a.png"), ""; },
         {"sendEmailAndFilePic  slime a.png"}},
        {[&] { return hub().sharePlugin().ShareToAll("slime", "a.png"), ""; }, {"sendEmailAndFilePic  slime a.png"}},
        {[&] { return hub().adsPlugin().GetAdId(AdTypeBannerAds); }, {"getAdid 2720"}, "unit"},
        {[&] { return hub().adsPlugin().getTestDeviceId(); }, {"getTestDeviceid"}, "device"},
        {[&] { return hub().analyticsPlugin().StartSession(AT_FLURRY | AT_GOOGLE), ""; }, {"startSession 5"}},
        {[&] { return hub().analyticsPlugin().StartAllSessions(), ""; }, {"startAllSessions"}},
        {[&] { return hub().analyticsPlugin().EndSession(), ""; }, {"endSession"}},
        {[&] { return hub().analyticsPlugin().SendEvent("play", "poke"), ""; }, {"sendEvent play poke"}},
        {[&] { return hub().analyticsPlugin().SendScreenEvent("map"), ""; }, {}},
        {[&] { return analytics.sendScreen("map"), ""; }, {"sendScreenEvent map"}},
        {[&] { return analytics.setGameObjName("hub"), ""; }, {"setGameObjName hub"}},
    };
    // The phone has to stay last. Once the native objects have been found they are kept, and the
    // other platforms would no longer be tried from a state without them.
    for (Platform platform : {Platform::Editor, Platform::Desktop, Platform::Android}) {
        world.Get<Device>().platform = platform;
        bool phone = platform == Platform::Android;
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(cases[i].use(), phone ? cases[i].answer : cases[i].neutral) << "case " << i;
            // Reading the log after each case also moves the mark, so a surplus call is blamed on
            // the case that made it and not on the next one.
            EXPECT_EQ(LoggedSince(LogKind::Native), phone ? cases[i].calls : std::vector<std::string>())
                << "case " << i;
        }
    }
}

TEST_F(PluginManagerTest, TheNetworkIsReachableByAnyMeansAndWifiOnlyByTheLocalArea) {
    const std::tuple<Reachability, bool, bool> cases[] = {{Reachability::NotReachable, false, false},
                                                          {Reachability::Carrier, true, false},
                                                          {Reachability::LocalArea, true, true}};
    for (auto [reachability, available, wifi] : cases) {
        // No scene is loaded here: both questions are answered from the world's device alone, and
        // they follow a change at once.
        world.Get<Device>().reachability = reachability;
        EXPECT_EQ(PluginManager::netAvailable(world), available);
        EXPECT_EQ(PluginManager::isWifi(world), wifi);
    }
}

TEST_F(PluginManagerTest, TheGlobalManagerAppliesTheLaunchSettingsAndPassesOnAResume) {
    Load(R"(<Object name="global"> <GlobalManager frameRate="30" multiTouchEnabled="true"/> </Object>)");
    // Read without a step in between, so the settings have to be applied while the scene loads.
    EXPECT_EQ(world.Get<Device>().targetFrameRate, 30);
    EXPECT_TRUE(world.Get<Input>().multiTouchEnabled);
    // Without an ad manager even the banner cannot be asked for.
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("adsManager is null")));

    int resumed = 0;
    GlobalManager::Instance(world).onAppResume.Add(hub(), [&] { ++resumed; });
    // The native side addresses an object and a method by name. The brackets belong to the
    // object's name.
    world.Get<NativeBridge>().Answer("[GlobalManager]", "OnApplicationWillEnterForeground");
    Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(PluginManagerTest, AnswersReachTheHubByName) {
    Launch();
    std::vector<bool> permissions;
    hub().OnPermissionAction.Add(hub(), [&](bool granted) { permissions.push_back(granted); });
    // Sends one message to the hub, lets a frame pass and returns two flags: whether the news is
    // showing and whether the rating page is. The text "100" goes along with each message.
    auto answer = [&](std::string message) {
        world.Get<NativeBridge>().Answer("[PluginManager]", message, "100");
        Step();
        return std::pair(hub().newsblastIsShow(), hub().isShowRate());
    };
    answer("onPermissionDenied");
    answer("onPermissionGranted");
    EXPECT_THAT(permissions, ElementsAre(false, true));
    // The flags move independently, and each line builds on the one before: the news opens, the
    // rating page opens over it, the news closes, then the rating page closes. Reordering these
    // lines changes the expected pairs.
    EXPECT_EQ(answer("NBViewDidShow"), std::pair(true, false));
    EXPECT_EQ(answer("willShowStoreProductViewController"), std::pair(true, true));
    EXPECT_EQ(answer("viewDidClickOK"), std::pair(false, true));
    EXPECT_EQ(answer("dismissedStoreProductViewController"), std::pair(false, false));
}

TEST_F(PluginManagerTest, SoundAndTimeAreHeldAccordingToTheKindOfAdvert) {
    Launch();
    // The recorder sits on an object with the name the sound is addressed by, so the hub's pause
    // and resume messages end up in its flag.
    auto audio = world.Create("[AudioManager]")->Add<PauseRecorder>();
    // A volume other than 1 shows that closing an advert brings back the earlier volume and does
    // not simply set full volume.
    listener.setVolume(0.7f);
    auto state = [&] {
        return std::tuple(listener.volume(), audio->paused, world.timeScale, hub().CheckScreenAdIsShowed());
    };
    const auto playing = state();
    // The columns are volume, sound paused, time scale and whether a full-screen advert is
    // showing. A banner changes none of them. Interstitial and rewarded adverts silence the sound
    // and stop time, while a cross-promotion advert silences the sound but leaves time running at
    // 1.
    const std::pair<AdType, decltype(playing)> cases[] = {{AdTypeBannerAds, playing},
                                                          {AdTypeInterstitialAds, {0, true, 0, true}},
                                                          {AdTypeRewardedAds, {0, true, 0, true}},
                                                          {AdTypeCrosspromoAds, {0, true, 1, true}}};
    for (const auto& [type, held] : cases) {
        hub().OnAdsExpanded(type);
        EXPECT_EQ(state(), held) << NameOf(type);
        // Closing each advert before the next one opens gives each row the same starting state.
        hub().OnAdsCollapsed(type);
        EXPECT_EQ(state(), playing) << NameOf(type);
    }
}

TEST_F(PluginManagerTest, AStrayCloseOrOverlappingAdvertsDoNotLeaveTheGameMuted) {
    Launch();
    // No advert is open, so there is no remembered volume to return to and the present one has to
    // stay.
    hub().OnAdsCollapsed(AdTypeInterstitialAds);
    EXPECT_EQ(listener.volume(), 1);

    // The second advert opens when the volume is already 0. Were that 0 remembered as the volume
    // to restore, the game would stay silent after both had closed.
    for (AdType type : {AdTypeCrosspromoAds, AdTypeInterstitialAds}) hub().OnAdsExpanded(type);
    for (AdType type : {AdTypeInterstitialAds, AdTypeCrosspromoAds}) hub().OnAdsCollapsed(type);
    EXPECT_EQ(listener.volume(), 1);

    // With no advert open, a further close must not bring back the 1 remembered from earlier.
    listener.setVolume(0);
    hub().OnAdsCollapsed(AdTypeInterstitialAds);
    EXPECT_EQ(listener.volume(), 0) << "the player has switched the sound off since";
}

TEST_F(PluginManagerTest, ARewardFallsBackOnAnInterstitialAndThenOnAnAlert) {
    LaunchAndPreload();
    // The networks are initialised but nothing has loaded, so neither a reward nor an interstitial
    // can be shown and the alert is the last resort.
    EXPECT_FALSE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_EQ(Logged(LogKind::Native).back(),
              "popAlertDialog The video clip is not avaliable now. Please try it later! ");

    // Both kinds become ready. The first request below uses up the rewarded advert, so the second
    // has to fall back on the interstitial.
    interstitial().loaded();
    script.video.playable("reward", true);
    Step();
    EXPECT_TRUE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_TRUE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    StepSeconds(2.1f);
    // The rewarded placement is loaded again straight after it was shown, and the interstitial
    // follows.
    EXPECT_THAT(TakeCalls(), ElementsAre("show reward", "load reward", "show display"));

    // The network reports the close twice, but the fallback reward may be paid only once.
    interstitial().closed();
    interstitial().closed();
    Step(2);
    EXPECT_THAT(notifications, Contains("RewardCross 1 true").Times(1));
}

TEST_F(PluginManagerTest, PicturesOfOneSecondAreAllKeptAndAnUnwritableAlbumFails) {
    Launch();
    // tm counts years from 1900 and months from 0, so 131 and 0 mean January 2031 and the file
    // name starts with 20310102130405. The -1 leaves it to mktime to work out daylight saving
    // time.
    std::tm moment{.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 2, .tm_mon = 0, .tm_year = 131, .tm_isdst = -1};
    // The clock stands still, so both pictures fall in the same second and would get the same file
    // name without the suffix.
    world.Get<Device>().clock = [now = std::mktime(&moment)] { return now; };
    std::string outcomes;
    hub().OnImageSaveSuccessed.Add(hub(), [&] { outcomes += "saved "; });
    hub().OnImageSaveFailed.Add(hub(), [&] { outcomes += "failed "; });

    hub().sharePlugin().SaveImage("Album", "one");
    auto second = hub().sharePlugin().SaveImage("Album", "two");
    EXPECT_EQ(ReadFile(dataFolder.path() / "Album/20310102130405.png"), "one");
    EXPECT_EQ(ReadFile(dataFolder.path() / "Album/20310102130405_2.png"), "two");
    // The gallery is told of the second picture under the very path that was returned. value()
    // throws if the save gave no path.
    EXPECT_EQ(Logged(LogKind::Native).back(), "refreshDCIM " + second.value());

    // The temporary stream is closed at the end of this statement, so the file is in place before
    // the save tries to use that name as a folder.
    std::ofstream(dataFolder.path() / "Blocked") << "a file where the album should be";
    EXPECT_FALSE(hub().sharePlugin().SaveImage("Blocked", "three"));
    // One event for each attempt, in the order of the attempts; the failure raises no success as
    // well.
    EXPECT_EQ(outcomes, "saved saved failed ");
}

}  // namespace
}  // namespace quillabo
