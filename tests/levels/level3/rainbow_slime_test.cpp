/*
 * Plays the third level to a moment given by a slot, a sprite, a tool or a sound, and then checks
 * one behaviour of its pours, knife, cloud, rolling or brush. Tests that need a particular finger
 * movement drop the player and press, slide or lift on their own; the rest let it play on.
 */
#include "core/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "levels/level3/make_slime_step1.h"
#include "levels/level3/make_slime_step2.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class RainbowSlimeTest : public PilotTest {
protected:
    RainbowSlimeTest() { Start({.scene = "Level3"}, {.goal = "Level3"}); }
    Level3::MakeSlimeStep1& step1() { return *world().FindComponent<Level3::MakeSlimeStep1>(); }
    Level3::MakeSlimeStep2& step2() { return *world().FindComponent<Level3::MakeSlimeStep2>(); }
};

TEST_F(RainbowSlimeTest, APressRightAfterAPourFillsTheNextLayerAndAReleaseKeepsWhatWasPoured) {
    auto layer = [&](int number) { return step1().slime->GetSlot(fmt::format("1glue_{}", number))->color.a; };
    ASSERT_TRUE(PlayUntil([&] { return layer(1) >= 1; }));
    player.reset();
    session->Step();

    pilot::Finger finger(world());
    Ref<Object> bottle = step1().glue->Child(2);
    Do(finger.Press(bottle->position()));
    session->Step(45);
    Do(finger.Lift());
    // Copied as soon as the finger lifts, so any filling during the next 200 frames would show as
    // a difference.
    const float poured = layer(2);
    session->Step(200);
    // The 45 frames must leave the layer part full; an empty or a finished one would not show that
    // a release stops the pour.
    EXPECT_THAT(poured, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));
    EXPECT_EQ(layer(2), poured);
    EXPECT_EQ(layer(3), 0);
    EXPECT_TRUE(bottle->activeSelf());
}

TEST_F(RainbowSlimeTest, TheKnifeMakesEveryCutAtTheSameHeight) {
    auto slice = [&](int number) {
        return step2().lipstick->Find("lipstickPlate")->Child(number)->Require<SpriteRenderer>();
    };
    ASSERT_TRUE(PlayUntil([&] { return slice(0)->alpha() == 1; }));
    // The first cut sets the measure, and the knife must be at that height again when the second
    // slice appears.
    const float height = step2().toolKnife->position().y;
    ASSERT_TRUE(PlayUntil([&] { return slice(1)->alpha() == 1; }));
    EXPECT_NEAR(step2().toolKnife->position().y, height, 1e-3);
}

TEST_F(RainbowSlimeTest, ATapOnTheBigCloudsFaceMakesItRain) {
    auto cloud = step2().cloud->Find<SpriteRenderer>("cloudBig");
    ASSERT_TRUE(PlayUntil([&] { return cloud->alpha() == 1; }));
    player.reset();
    session->Step(5);

    pilot::Finger finger(world());
    Do(finger.Press(cloud->position()));
    session->Step(5);
    EXPECT_TRUE(step2().cloud->Find<ParticleSystem>("workPar")->isPlaying());
}

TEST_F(RainbowSlimeTest, ACloudPotWithoutAStreamOfItsOwnStillFillsItsLayer) {
    step2().cloud->Find("workPar")->Destroy();
    ASSERT_TRUE(PlayUntil([&] { return step2().slime->GetSlot("6cloud_1")->color.a >= 1; }));
}

TEST_F(RainbowSlimeTest, TheRollingEndsWhenTheLastDropHasLanded) {
    // Both are looked up at the start, because the target is later tested for being destroyed, and
    // a fresh search could not tell that from never having existed.
    Ref<Object> target = step2().lipMask->Find("rollTarget"), drops = step2().lipMask->Find("drops");
    ASSERT_TRUE(PlayUntil([&] { return !drops->Child(0)->activeSelf(); }));
    session->Step(2);
    // The first drop alone must not end the rolling, so the target has to outlive it.
    EXPECT_TRUE(target);
    ASSERT_TRUE(PlayUntil([&] { return !target; }));
    EXPECT_FALSE(drops->Child(1)->activeSelf());
}

TEST_F(RainbowSlimeTest, ThePowderStopsWhenTheBrushIsCarriedOffIntoEmptySpace) {
    auto powder = step2().puff->Find<ParticleSystem>("dropPar");
    ASSERT_TRUE(PlayUntil([&] { return step2().toolBrush->touchEnable(); }));
    player.reset();
    session->Step();

    pilot::Finger finger(world());
    Do(finger.Press(step2().toolBrush->position()));
    Do(finger.Slide(step2().puff->position()));
    EXPECT_TRUE(powder->isPlaying());
    // The finger stays down after this slide, so the powder must stop because the brush has left
    // the puff, not because of a release.
    Do(finger.Slide({-3, 4}, 3));
    session->Step(10);
    EXPECT_FALSE(powder->isPlaying());
}

TEST_F(RainbowSlimeTest, ThePowderAndItsSoundStopWithTheLastStrokeOfTheBrush) {
    auto powder = step2().puff->Find<ParticleSystem>("dropPar");
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "addPinkGelVo"));
    EXPECT_FALSE(powder->isPlaying());
    EXPECT_FALSE(AudioManager::Instance(world()).GetMusicByPath("loops/powder"));
}

}  // namespace
}  // namespace quillabo
