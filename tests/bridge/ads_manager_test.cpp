/*
 * Drives the adverts through scripted networks and checks what they are asked to do, what is
 * announced and what is logged. A test launches, fires a network's event through the script and
 * steps frames so that it is delivered. TakeCalls also empties the list, so each expectation
 * covers only the calls since the one before.
 */
#include "bridge/ads/game_helper.h"
#include "bridge/bridge_test.h"
#include "engine/assets/content.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

using AdsManagerTest = BridgeTest;

TEST_F(AdsManagerTest, TheNetworksStartOneAfterAnother) {
    Launch(R"(forKids="true")");
    // StepUntil counts frames, sixty to the second, so a wait of 0.5 s must come out at 30 frames,
    // give or take two. Each wait is measured from the calls before it.
    auto nextCalls = [&](float seconds) {
        EXPECT_NEAR(StepUntil([&] { return !script.calls.empty(); }), seconds * 60, 2);
        return TakeCalls();
    };
    EXPECT_THAT(nextCalls(0.2f), ElementsAre("start display"));
    // The banner and the display advert may load only after this report, and then at once. The
    // reward and the video wait in the same way for their own network further down.
    script.displayInitialized();
    EXPECT_THAT(nextCalls(0), ElementsAre("load banner", "load display"));
    EXPECT_THAT(nextCalls(0.5f), ElementsAre("start promo app signature", "load promo", "auto cache true"));
    EXPECT_THAT(nextCalls(2), ElementsAre("start video app"));
    script.video.initialized();
    EXPECT_THAT(nextCalls(0), ElementsAre("load reward", "load video"));

    EXPECT_TRUE(script.lastRequest.childDirected);
    EXPECT_EQ(script.lastRequest.extras,
              (AdOptions{{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}));
    // Everything has been started by now, so asking for a preload again must not start or load
    // anything a second time.
    ads().PreloadAllAds();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AdsManagerTest, WithoutIdsNothingIsLoadedOrShown) {
    // Cleared before the launch, so that the manager starts up without them.
    adIds.clear();
    Launch();
    StepSeconds(3);
    script.displayInitialized();
    Step();
    for (AdType type : {AdTypeInterstitialAds, AdTypeRewardedAds, AdTypeCrosspromoAds, AdTypeNone})
        EXPECT_FALSE(ads().ShowAds(type));
    EXPECT_FALSE(ads().ShowInterstitialWithLoading());
    // The display network itself still starts. What must stay out are the two loads that its
    // report of being initialized brings on when there are ids.
    EXPECT_THAT(TakeCalls(), ElementsAre("start display"));
}

TEST_F(AdsManagerTest, NotificationsComeOneAFrameInOrderEvenWhileTimeStandsStill) {
    LaunchAndPreload();
    // Three events give four notifications, because the end of a rewarded video brings first the
    // reward and then the close. The failure that came in between keeps its place in the line.
    script.video.started("reward");
    interstitial().failedToLoad("no fill");
    script.video.finished("reward", false);
    for (size_t frame = 1; frame <= 4; ++frame) {
        Step();
        // One more after each frame: a burst is neither delivered at once nor held back.
        EXPECT_EQ(notifications.size(), frame);
    }
    EXPECT_THAT(notifications, ElementsAre("shown AdTypeRewardedAds", "failed AdTypeInterstitialAds", "Reward 1 false",
                                           "closed AdTypeRewardedAds"));
}

TEST_F(AdsManagerTest, EachNetworkEventBecomesItsNotificationAndItsDebugOutput) {
    LaunchAndPreload();
    debug = true;
    hub().internalSDk();
    // Reads both logs once and drops the result, so that lines from the launch don't count against
    // the first row.
    for (LogKind kind : {LogKind::Info, LogKind::Native}) LoggedSince(kind);
    const auto& video = script.video;
    const auto& promo = script.crossPromo;
    // Each row holds an event and all that it may cause: the notifications, the lines of the info
    // log and the native ones. An empty list means that nothing may come. The rows run in one
    // session, so their order counts; each advert that is announced as shown is closed in a later
    // row.
    const struct {
        std::function<void()> event;
        std::vector<std::string> notified, logged, toasts;
    } cases[] = {
        {[&] { banner().loaded(); },
         {"loaded AdTypeBannerAds"},
         {"AdsManager--->BannerView loaded! ", "---OnAdLoaded HideBanner"},
         {"makeToast Banner广告加载成功！"}},
        {[&] { banner().failedToLoad("no fill"); },
         {"failed AdTypeBannerAds"},
         {"AdsManager--->BannerView Failed to load: no fill"},
         {"makeToast Banner广告加载失败：no fill"}},
        {[&] { banner().opening(); }, {}, {"AdsManager--->BannerView opening"}},
        {[&] { banner().leavingApplication(); }, {}, {"AdsManager--->BannerView LeavingApplication"}},
        // The banner is never announced as shown, so its close holds nothing up.
        {[&] { banner().closed(); },
         {"closed AdTypeBannerAds"},
         {"AdsManager--->BannerView closed", "---OnAdsCollapsed: AdTypeBannerAds"}},
        {[&] { interstitial().loaded(); },
         {"loaded AdTypeInterstitialAds"},
         {"AdsManager--->Interstitial loaded!!! "},
         {"makeToast Display全屏广告加载成功！"}},
        {[&] { interstitial().opening(); },
         {"shown AdTypeInterstitialAds"},
         {"AdsManager--->Interstitial AdOpening", "---OnAdsExpanded: AdTypeInterstitialAds"}},
        {[&] { interstitial().leavingApplication(); }, {}, {"AdsManager--->Interstitial LeavingApplication"}},
        {[&] { interstitial().closed(); },
         {"closed AdTypeInterstitialAds"},
         {"AdsManager--->Interstitial Closed", "---OnAdsCollapsed: AdTypeInterstitialAds"}},
        {[&] { interstitial().failedToLoad("no fill"); },
         {"failed AdTypeInterstitialAds"},
         {"AdsManager--->Interstitial failed loaded!!! no fill"},
         {"makeToast Display全屏广告加载失败：no fill"}},
        {[&] { video.initialized(); }, {}, {"AdsManager--->Video SDK initialized!"}},
        {[&] { video.playable("reward", false); }, {}, {}},
        {[&] { video.playable("video", true); },
         {"loaded AdTypeInterstitialAds"},
         {"AdsManager--->Video Intertitial is ready to play! placementID: video"},
         {"makeToast Video广告加载成功: video"}},
        {[&] { video.playable("reward", true); },
         {"loaded AdTypeRewardedAds"},
         {"AdsManager--->Video RewardAds is ready to play! placementID: reward"},
         {"makeToast Video广告加载成功: reward"}},
        {[&] { video.started("video"); },
         {"shown AdTypeInterstitialAds"},
         {"AdsManager--->Video Interstitial start! placementID: video", "---OnAdsExpanded: AdTypeInterstitialAds"}},
        {[&] { video.finished("video", true); },
         {"closed AdTypeInterstitialAds"},
         {"AdsManager--->Video Interstitial Closed", "---OnAdsCollapsed: AdTypeInterstitialAds"}},
        {[&] { video.started("reward"); },
         {"shown AdTypeRewardedAds"},
         {"AdsManager--->Video RewardAds start! placementID: reward", "---OnAdsExpanded: AdTypeRewardedAds"}},
        {[&] { video.finished("reward", true); },
         {"Reward 1 true", "closed AdTypeRewardedAds"},
         {"AdsManager--->Video RewardAds Finished: True placementID: reward", "---OnAdsCollapsed: AdTypeRewardedAds"}},
        {[&] { promo.didInitialize(true); }, {}, {"AdsManager--->CrosspromAds DidInitialize !!! True"}},
        // Cross-promotion is ready once it is cached, but it never reports a load.
        {[&] { promo.didCache("home"); },
         {},
         {"AdsManager--->CrosspromAds is ready to play! location: home"},
         {"makeToast CrossPromo广告加载成功: home"}},
        {[&] { EXPECT_TRUE(promo.shouldDisplay("home")); },
         {"shown AdTypeCrosspromoAds"},
         {"AdsManager--->CrosspromAds ShouldDisplay @home", "---OnAdsExpanded: AdTypeCrosspromoAds"}},
        {[&] { promo.didClick("home"); }, {}, {"AdsManager--->CrosspromAds didClick: home"}},
        {[&] { promo.didClose("home"); }, {}, {"AdsManager--->CrosspromAds didClose: home"}},
        {[&] { promo.didDismiss("home"); },
         {"closed AdTypeCrosspromoAds"},
         {"AdsManager--->CrosspromAds didDismiss: home", "---OnAdsCollapsed: AdTypeCrosspromoAds"}},
        {[&] { promo.didFailToLoad("home", "NoAdFound"); },
         {"failed AdTypeCrosspromoAds"},
         {"AdsManager--->CrosspromAds failed loaded!!! NoAdFound"},
         {"makeToast CrossPromo广告加载失败: NoAdFound"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].event();
        // At one notification a frame, three frames are enough for the two that a row brings at
        // most, with one to spare for an unexpected third.
        Step(3);
        // Emptied here, so that the next row starts from nothing.
        EXPECT_EQ(std::exchange(notifications, {}), cases[i].notified) << "case " << i;
        EXPECT_EQ(LoggedSince(LogKind::Info), cases[i].logged) << "case " << i;
        EXPECT_EQ(LoggedSince(LogKind::Native), cases[i].toasts) << "case " << i;
    }
}

TEST_F(AdsManagerTest, TheBannerIsHiddenUntilItsSceneAndAskedForOnce) {
    LaunchAndPreload();
    banner().loaded();
    StepSeconds(4);
    // The banner has loaded but its scene hasn't come, so it is hidden, and only once in the four
    // seconds.
    EXPECT_THAT(TakeCalls(), ElementsAre("hide banner"));

    // Changing the index while the game runs is enough; the banner must follow within the six
    // seconds.
    hub().showBannerSceneIdx = 1;
    StepSeconds(6);
    EXPECT_THAT(TakeCalls(), ElementsAre("show banner"));
    banner().loaded();
    Step();
    hub().adsPlugin().RemoveAd(AdTypeBannerAds);
    ads().SetBannerVisible(true);
    // The repeated load shows the banner once more. After the removal, asking for it to be visible
    // must add no call behind the destroy.
    EXPECT_THAT(TakeCalls(), ElementsAre("show banner", "destroy banner"));
}

// One setup and its expected outcome. `ready` lists the networks that have an advert loaded. The
// last two fields give the expected call without and with the loading blocker; an empty one means
// that nothing is shown.
struct Choice {
    const char *attributes, *ready, *shownAtOnce, *shownAfterBlocker;
};

class InterstitialChoiceTest : public BridgeTest, public testing::WithParamInterface<std::tuple<Choice, bool>> {};

// Runs for each row twice, asking for the advert straight away and then behind the blocker.
TEST_P(InterstitialChoiceTest, TheDefaultNetworkComesFirst) {
    auto [choice, withLoading] = GetParam();
    LaunchAndPreload(choice.attributes);
    if (std::strstr(choice.ready, "display")) interstitial().loaded();
    if (std::strstr(choice.ready, "video")) script.video.playable("video", true);
    Step();

    GameHelper::ShowFullScreenAds(world, withLoading);
    // The advert comes two seconds after the blocker; the extra tenth steps safely past that.
    if (withLoading) StepSeconds(2.1f);
    auto calls = TakeCalls();
    // Only the first call is compared below, so a second network asked as well would slip through
    // without this.
    EXPECT_LE(calls.size(), 1u);
    EXPECT_EQ(calls.empty() ? "" : calls[0], withLoading ? choice.shownAfterBlocker : choice.shownAtOnce);
}

// Display is the default. When only the other network is ready, that one stands in, in both
// directions. The third row forbids this for a direct request, which then shows nothing, while a
// request behind the blocker still gets the video.
const Choice choices[] = {
    {"", "display video", "show display", "show display"},
    {"", "video", "show video", "show video"},
    {R"(showInterstitialAsPossible="false")", "video", "", "show video"},
    {R"(defaultInterstitialAdType="Video")", "display video", "show video", "show video"},
    {R"(defaultInterstitialAdType="Video")", "display", "show display", "show display"},
};
// The flag varies fastest, so the test's number halved is the row: 4 is row 2 without the blocker,
// 5 the same row with it.
INSTANTIATE_TEST_SUITE_P(, InterstitialChoiceTest, testing::Combine(testing::ValuesIn(choices), testing::Bool()),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdsManagerTest, TheNextInterstitialLoadsASecondAfterTheLastHasClosed) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    EXPECT_TRUE(ads().ShowAds(AdTypeInterstitialAds));
    // The loaded advert has been used up by the line before.
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    interstitial().opening();
    // A long showing, to prove that the second is counted from the close and not from the show.
    StepSeconds(5);
    interstitial().closed();
    // Just short of the second: the old advert is destroyed by now, but no new one asked for. The
    // next 0.2 s cross the mark.
    StepSeconds(0.9f);
    EXPECT_THAT(TakeCalls(), ElementsAre("show display", "destroy display"));
    StepSeconds(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("load display"));
}

TEST_F(AdsManagerTest, EmptyPlacementsAreDroppedAndAMissingOneIsNeverPlayed) {
    // The first part is the app, the rest are placements. With the empty one dropped, "only" is
    // the single placement left, and it goes to the rewarded video.
    adIds[AdTypeRewardedAds] = "app,,only";
    LaunchAndPreload();
    // An empty name reported as playable must not pass for the interstitial, which has no
    // placement here.
    script.video.playable("", true);
    Step();
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    EXPECT_TRUE(ads().ShowAds(AdTypeRewardedAds));
    EXPECT_THAT(TakeCalls(), ElementsAre("show only", "load only"));
}

TEST_F(AdsManagerTest, WithNoPlacementThereIsNoRewardedVideo) {
    adIds[AdTypeRewardedAds] = "app";
    LaunchAndPreload();
    // A placement that the ids don't name is reported as ready. It must not be taken for the
    // rewarded video.
    script.video.playable("theirs", true);
    Step();
    EXPECT_FALSE(ads().ShowAds(AdTypeRewardedAds));
}

TEST_F(AdsManagerTest, TheBlockerOutlivesItsSceneAndGoesBehindTheAdvert) {
    LaunchAndPreload(R"(studio="Tamsel")");
    interstitial().loaded();
    Step();
    ASSERT_TRUE(ads().ShowInterstitialWithLoading());
    // The scene is replaced while the blocker waits; the advert must still come at two seconds,
    // neither lost nor early.
    Load("");
    StepSeconds(1.9f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    StepSeconds(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("show display"));

    interstitial().opening();
    // Once the advert has opened, the blocker stays behind it for another 150 frames, which is 2.5
    // s.
    EXPECT_NEAR(StepUntil([&] { return !world.Find("AdsLoadingTamsel"); }), 150, 1);
}

TEST_F(AdsManagerTest, OverlappingBlockersBothGoThoughAnAdvertStopsTheClockBetweenThem) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    ads().ShowInterstitialWithLoading();
    // The second blocker starts a second after the first, so it still has a second to wait when
    // the first one's advert opens.
    StepSeconds(1);
    ads().ShowInterstitialWithLoading();
    StepUntil([&] { return !script.calls.empty(); });
    interstitial().opening();
    StepSeconds(10);
    interstitial().closed();
    // With the clock stopped, the ten seconds don't count. The second blocker needs its last
    // second and then 2.5 s to go, 3.5 s in all, so four are enough.
    StepSeconds(4);
    EXPECT_FALSE(world.Find("AdsLoading"));
}

TEST_F(AdsManagerTest, ABannerAskedForAtLaunchShowsAsSoonAsItHasLoaded) {
    // The launch scene, which the banner would otherwise wait to see the end of.
    world.Get<Content>().Supply("scenes/Launch.xml", R"(<Scene index="0">
        <Object name="hub"> <PluginManager showBannerSceneIdx="0"/> </Object>
        <Object name="global"> <GlobalManager/> </Object>
        <Object name="ads"> <AdsManager/> </Object> </Scene>)");
    // Loaded directly in place of the usual launch, so that the banner's scene index already
    // matches the first scene.
    world.Get<Scenes>().LoadNow("Launch");
    ads().PreloadAllAds();
    script.displayInitialized();
    Step();
    banner().loaded();
    StepSeconds(4);
    auto calls = TakeCalls();
    EXPECT_THAT(calls, Contains("show banner").Times(1));
    // A banner that waits for its scene would be hidden first. Here that call must be missing, and
    // the show must come exactly once.
    EXPECT_THAT(calls, testing::Not(Contains("hide banner")));
}

TEST_F(AdsManagerTest, ABlockerComesOnlyWithAnAdvertAndRemovalTakesTheNewest) {
    LaunchAndPreload();
    debug = true;
    // No advert is loaded, so no blocker may cover the screen, though the request itself is still
    // logged.
    GameHelper::ShowFullScreenAds(world, true);
    Step();
    EXPECT_FALSE(world.Find("AdsLoading"));
    EXPECT_EQ(Logged(LogKind::Native).back(), "makeToast 请求展示全屏广告");

    // Removing when there is no blocker must do no harm.
    AdsLoadingLayer::Remove(world, 0);
    std::vector<std::string> called;
    for (auto studio : {AdsLoadingLayer::AdsLoadingStudio::Default, AdsLoadingLayer::AdsLoadingStudio::Tamsel})
        AdsLoadingLayer::ShowAdsBlock(world, [&, studio] { called.emplace_back(EnumName(studio)); }, 2, studio);
    // Two blockers are up, and the one added last goes. The first stays and keeps its callback.
    AdsLoadingLayer::Remove(world, 0);
    Step();
    EXPECT_TRUE(world.Find("AdsLoading"));
    EXPECT_FALSE(world.Find("AdsLoadingTamsel"));

    StepSeconds(2);
    EXPECT_THAT(called, ElementsAre("Default")) << "a blocker that has gone takes its call with it";
    // The list is empty as soon as the callback has run, while the object stays in the scene for
    // about 2.5 s more: it is still there after 2.4 s and gone after 2.6 s.
    EXPECT_THAT(AdsLoadingLayer::blocks(world), IsEmpty());
    StepSeconds(2.4f);
    EXPECT_TRUE(world.Find("AdsLoading"));
    StepSeconds(0.2f);
    EXPECT_FALSE(world.Find("AdsLoading"));
}

TEST_F(AdsManagerTest, DebugOutputFollowsTheFlagAtEachUse) {
    LaunchAndPreload();
    GameHelper::ShowFullScreenAds(world, false);
    // The first request leaves no line, and after the flag is set the second leaves exactly one.
    // The flag is thus read at each request and not kept from the launch.
    EXPECT_THAT(Logged(LogKind::Info), IsEmpty());
    debug = true;
    GameHelper::ShowFullScreenAds(world, false);
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre("AdsManager---> ShowAds: AdTypeInterstitialAds"));
    EXPECT_THAT(Logged(LogKind::Native), Contains("makeToast 请求展示全屏广告").Times(1));
}

TEST_F(AdsManagerTest, RemovingAllAdvertsLeavesNoneToShow) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    ads().RemoveAllAds();
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    // Asked for after the removal, the banner must not come back: no show may follow the two
    // destroys.
    ads().SetBannerVisible(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy display", "destroy banner"));
}

TEST_F(AdsManagerTest, RemovingAnInterstitialDestroysItAndSparesTheBanner) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    ads().RemoveAd(AdTypeInterstitialAds);
    // Removing the rewarded video asks nothing of the networks, so the list below has no call for
    // it.
    ads().RemoveAd(AdTypeRewardedAds);
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    ads().SetBannerVisible(true);
    // Unlike after RemoveAllAds, the banner still answers when it is asked for.
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy display", "show banner"));
}

}  // namespace
}  // namespace quillabo
