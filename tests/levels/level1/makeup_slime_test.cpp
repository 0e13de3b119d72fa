/*
 * Plays into the second step of the first level and checks when the advert, the stored count and
 * the button presses come, and how the falling lipsticks take a tap. The player runs up to a known
 * moment; for the lipsticks it is then dropped, and the test counts frames and taps by itself.
 */
#include "bridge/ads/ads_loading_layer.h"
#include "interaction/touch/sprite_touch.h"
#include "levels/level1/make_slime_step2.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class MakeupSlimeTest : public PilotTest {
protected:
    Level1::MakeSlimeStep2& step() { return *world().FindComponent<Level1::MakeSlimeStep2>(); }
    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) session->Step();
    }
    // Runs the gesture as a routine on the step and steps the session until it ends, failing after
    // 60 frames.
    void Tap(Vec2 point) {
        pilot::Finger finger(world());
        RoutineHandle tap = step().Run(finger.Tap(point));
        ASSERT_TRUE(session->StepUntil([&] { return !tap.running(); }, 60));
    }
};

TEST_F(MakeupSlimeTest, AsksForItsAdvertInTheGardenAndIsCountedBeforeTheLastButton) {
    Start({.testAds = true});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "paintFaceStartVo"));
    ASSERT_TRUE(PlayUntil([&] { return !AdsLoadingLayer::blocks(world()).empty(); }));
    EXPECT_TRUE(step().flowerView->activeSelf());
    EXPECT_FALSE(step().lippie->object().activeSelf());

    ASSERT_TRUE(PlayUntil(LogKind::Sound, "rollMixSlimeVo"));
    // Waiting for the log to grow catches the next stored value, whatever its key; the check that
    // follows then insists on the count.
    const size_t storedBefore = Traced({LogKind::Pref}).size();
    ASSERT_TRUE(PlayUntil([&] { return Traced({LogKind::Pref}).size() > storedBefore; }));
    EXPECT_EQ(Traced({LogKind::Pref}).back(), "lv_complete_count 1");
    EXPECT_GT(step().slime->GetSlot("mix_2")->color.a, 1);
    EXPECT_EQ(std::ranges::count(Traced({LogKind::Press}), "NextBtn"), 2) << "after the bottle and after the gloss";

    ASSERT_TRUE(PlayUntil(LogKind::Pref, "CurrentLv 2"));
    EXPECT_EQ(std::ranges::count(Traced({LogKind::Press}), "NextBtn"), 3);
}

TEST_F(MakeupSlimeTest, FallingLipsticksCannotBeCaughtEarlyAndStopWithAHintedOneInView) {
    Start({.scene = "Level1"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "addLipsticksVo"));
    ASSERT_TRUE(PlayUntil([&] { return step().lipsticks_ui->activeSelf(); }));
    player.reset();
    auto lipsticks = step().plankLipstick->GetAllInChildren<SpriteTouch>();
    Ref<Object> first = lipsticks[0], second = lipsticks[1], hand = first->Find("hand");

    Wait(200);
    ASSERT_FALSE(hand->activeSelf());
    ASSERT_LT(first->position().y, 4.5f);
    Tap(first->position());
    // The hand is a child of the first lipstick, so being active in the hierarchy also means that
    // the early tap did not hide the lipstick.
    ASSERT_TRUE(session->StepUntil([&] { return hand->activeInHierarchy(); }, 60));

    const Vec3 stopped = second->position();
    Wait(600);
    EXPECT_EQ(second->position(), stopped);
    Tap(hand->position());
    Wait(60);
    EXPECT_EQ(step().slime->GetSlot("15lipstick1")->color.a, 1);
    // Taking the hinted lipstick sets the next one falling again, and that one can be touched.
    EXPECT_LT(second->position().y, stopped.y);
    EXPECT_TRUE(lipsticks[1]->touchEnable());
}

}  // namespace
}  // namespace quillabo
