#include "bridge/ads/game_helper.h"
#include "bridge/bridge_test.h"

namespace quillabo {
namespace {

using AdsManagerTest = BridgeTest;

TEST_F(AdsManagerTest, TheNetworksStartOneAfterAnother) {
    Launch(R"(forKids="true")");
    auto nextCalls = [&](float seconds) {
        EXPECT_NEAR(StepUntil([&] { return !script.calls.empty(); }), seconds * 60, 2);
        return TakeCalls();
    };
    EXPECT_THAT(nextCalls(0.2f), ElementsAre("start display"));
    script.displayInitialized();
    EXPECT_THAT(nextCalls(0), ElementsAre("load banner", "load display"));
    EXPECT_THAT(nextCalls(0.5f), ElementsAre("start promo app signature", "load promo", "auto cache true"));
    EXPECT_THAT(nextCalls(2), ElementsAre("start video app"));
    script.video.initialized();
    EXPECT_THAT(nextCalls(0), ElementsAre("load reward", "load video"));

    EXPECT_TRUE(script.lastRequest.childDirected);
    EXPECT_EQ(script.lastRequest.extras,
              (AdOptions{{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}));
    ads().PreloadAllAds();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AdsManagerTest, WithoutIdsNothingIsLoadedOrShown) {
    adIds.clear();
    Launch();
    StepSeconds(3);
    script.displayInitialized();
    Step();
    for (AdType type : {AdTypeInterstitialAds, AdTypeRewardedAds, AdTypeCrosspromoAds, AdTypeNone})
        EXPECT_FALSE(ads().ShowAds(type));
    EXPECT_FALSE(ads().ShowInterstitialWithLoading());
    EXPECT_THAT(TakeCalls(), ElementsAre("start display"));
}

TEST_F(AdsManagerTest, NotificationsComeOneAFrameInOrderEvenWhileTimeStandsStill) {
    LaunchAndPreload();
    script.video.started("reward");
    interstitial().failedToLoad("no fill");
    script.video.finished("reward", false);
    for (size_t frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(notifications.size(), frame);
    }
    EXPECT_THAT(notifications, ElementsAre("shown AdTypeRewardedAds", "failed AdTypeInterstitialAds", "Reward 1 false",
                                           "closed AdTypeRewardedAds"));
}

TEST_F(AdsManagerTest, TheBannerIsHiddenUntilItsSceneAndAskedForOnce) {
    LaunchAndPreload();
    banner().loaded();
    StepSeconds(4);
    EXPECT_THAT(TakeCalls(), ElementsAre("hide banner"));

    hub().showBannerSceneIdx = 1;
    StepSeconds(6);
    EXPECT_THAT(TakeCalls(), ElementsAre("show banner"));
    banner().loaded();
    Step();
    hub().adsPlugin().RemoveAd(AdTypeBannerAds);
    ads().SetBannerVisible(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("show banner", "destroy banner"));
}

struct Choice {
    const char *attributes, *ready, *shownAtOnce, *shownAfterBlocker;
};

class InterstitialChoiceTest : public BridgeTest, public testing::WithParamInterface<std::tuple<Choice, bool>> {};

TEST_P(InterstitialChoiceTest, TheDefaultNetworkComesFirst) {
    auto [choice, withLoading] = GetParam();
    LaunchAndPreload(choice.attributes);
    if (std::strstr(choice.ready, "display")) interstitial().loaded();
    if (std::strstr(choice.ready, "video")) script.video.playable("video", true);
    Step();

    GameHelper::ShowFullScreenAds(world, withLoading);
    if (withLoading) StepSeconds(2.1f);
    auto calls = TakeCalls();
    EXPECT_LE(calls.size(), 1u);
    EXPECT_EQ(calls.empty() ? "" : calls[0], withLoading ? choice.shownAfterBlocker : choice.shownAtOnce);
}

const Choice choices[] = {
    {"", "display video", "show display", "show display"},
    {"", "video", "show video", "show video"},
    {R"(showInterstitialAsPossible="false")", "video", "", "show video"},
    {R"(defaultInterstitialAdType="Video")", "display video", "show video", "show video"},
    {R"(defaultInterstitialAdType="Video")", "display", "show display", "show display"},
};
INSTANTIATE_TEST_SUITE_P(, InterstitialChoiceTest, testing::Combine(testing::ValuesIn(choices), testing::Bool()),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdsManagerTest, TheNextInterstitialLoadsASecondAfterTheLastHasClosed) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    EXPECT_TRUE(ads().ShowAds(AdTypeInterstitialAds));
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    interstitial().opening();
    StepSeconds(5);
    interstitial().closed();
    StepSeconds(0.9f);
    EXPECT_THAT(TakeCalls(), ElementsAre("show display", "destroy display"));
    StepSeconds(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("load display"));
}

TEST_F(AdsManagerTest, EmptyPlacementsAreDroppedAndAMissingOneIsNeverPlayed) {
    adIds[AdTypeRewardedAds] = "app,,only";
    LaunchAndPreload();
    script.video.playable("", true);
    Step();
    EXPECT_FALSE(ads().ShowAds(AdTypeInterstitialAds));
    EXPECT_TRUE(ads().ShowAds(AdTypeRewardedAds));
    EXPECT_THAT(TakeCalls(), ElementsAre("show only", "load only"));
}

TEST_F(AdsManagerTest, WithNoPlacementThereIsNoRewardedVideo) {
    adIds[AdTypeRewardedAds] = "app";
    LaunchAndPreload();
    script.video.playable("theirs", true);
    Step();
    EXPECT_FALSE(ads().ShowAds(AdTypeRewardedAds));
}

TEST_F(AdsManagerTest, TheBlockerOutlivesItsSceneAndGoesBehindTheAdvert) {
    LaunchAndPreload(R"(studio="Tamsel")");
    interstitial().loaded();
    Step();
    ASSERT_TRUE(ads().ShowInterstitialWithLoading());
    Load("");
    StepSeconds(1.9f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    StepSeconds(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("show display"));

    interstitial().opening();
    EXPECT_NEAR(StepUntil([&] { return !world.Find("AdsLoadingTamsel"); }), 150, 1);
}

TEST_F(AdsManagerTest, OverlappingBlockersBothGoThoughAnAdvertStopsTheClockBetweenThem) {
    LaunchAndPreload();
    interstitial().loaded();
    Step();
    ads().ShowInterstitialWithLoading();
    StepSeconds(1);
    ads().ShowInterstitialWithLoading();
    StepUntil([&] { return !script.calls.empty(); });
    interstitial().opening();
    StepSeconds(10);
    interstitial().closed();
    StepSeconds(4);
    EXPECT_FALSE(world.Find("AdsLoading"));
}

TEST_F(AdsManagerTest, DebugOutputFollowsTheFlagAtEachUse) {
    LaunchAndPreload();
    GameHelper::ShowFullScreenAds(world, false);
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
    ads().SetBannerVisible(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy display", "destroy banner"));
}

}  // namespace
}  // namespace quillabo
