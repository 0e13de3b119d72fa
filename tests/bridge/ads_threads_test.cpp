// Also built on its own, as the target thread_tests, for ThreadSanitizer.
#include "bridge/bridge_test.h"
#include "host/desktop/callback_thread.h"

namespace quillabo {
namespace {

using AdsThreadsTest = BridgeTest;

// Three threads play the part of the networks and call back while the main thread steps frames and
// asks for adverts, so the callbacks and ShowAds overlap.
TEST_F(AdsThreadsTest, CallbacksFromOtherThreadsAllArriveWhileTheGameShowsAdverts) {
    constexpr size_t rounds = 200;
    debug = true;
    LaunchAndPreload();
    {
        CallbackThread display, video, promo;
        for (size_t i = 0; i < rounds; ++i, Step()) {
            display.Post(interstitial().loaded);
            // The lambda holds its own copy of the callback, so the video thread never reads the
            // shared script. Even rounds report "video", odd ones "reward".
            video.Post([playable = script.video.playable, i] { playable(i % 2 ? "reward" : "video", true); });
            promo.Post([events = script.crossPromo] {
                events.didCache("here");
                events.shouldDisplay("here");
            });
            for (AdType type : {AdTypeInterstitialAds, AdTypeRewardedAds, AdTypeCrosspromoAds}) ads().ShowAds(type);
        }
    }
    // Stepping goes on after the threads' scope has closed, so that callbacks still waiting are
    // delivered before the count.
    Step(3 * rounds);
    // Each round is to leave three notifications, one of them a shown cross-promotion advert: 200
    // rounds make 600 and 200.
    EXPECT_EQ(notifications.size(), 3 * rounds);
    EXPECT_EQ(std::ranges::count(notifications, "shown AdTypeCrosspromoAds"), rounds);
}

TEST_F(AdsThreadsTest, ANetworkMayCallBackWhileAndAfterTheManagerGoes) {
    LaunchAndPreload();
    {
        CallbackThread network;
        for (int i = 0; i < 500; ++i) network.Post(banner().closed);
        // The manager goes while the network thread may still be working through its 500
        // callbacks.
        ads().object().Destroy();
        Step();
        // This one is posted after the manager has been destroyed, so it must raise no "shown"
        // notification.
        network.Post(interstitial().opening);
    }
    Step(5);
    EXPECT_THAT(notifications, testing::Not(Contains("shown AdTypeInterstitialAds")));
}

}  // namespace
}  // namespace quillabo
