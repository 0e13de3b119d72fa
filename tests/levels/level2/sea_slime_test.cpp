/*
 * Starts each test directly in the second level and lets the player work until a slot's alpha, a
 * voice or a paused tool marks the moment of interest. Where the question is what happens when a
 * finger interferes or lets go, the player is dropped first and the test carries on by itself.
 */
#include "engine/physics/rigidbody.h"
#include "levels/level2/make_slime_step1.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class SeaSlimeTest : public PilotTest {
protected:
    SeaSlimeTest() { Start({.scene = "Level2"}, {.goal = "Level2"}); }
    Level2::MakeSlimeStep1& step() { return *world().FindComponent<Level2::MakeSlimeStep1>(); }
    float Alpha(std::string_view slot) { return step().slime->GetSlot(slot)->color.a; }
};

TEST_F(SeaSlimeTest, TheOtherPipesWaitWhileOnePours) {
    // The activity test comes first, so the slot is not looked up while the slime is inactive.
    ASSERT_TRUE(PlayUntil([&] { return step().slime->activeAndEnabled() && Alpha("slime_1") > 0; }));
    player.reset();
    session->Step();

    pilot::Finger finger(world());
    auto second = step().pipes->Child(1)->Require<SpriteDrag>();
    const Vec3 pouring = step().pipes->Child(0)->position();
    // The swipe aims the second pipe at the box while the first is pouring; the first must not
    // budge, and the second must end at its local height of 4.
    Do(finger.Swipe(second->probePosition(), step().slimeBoxTarget->position()));
    EXPECT_EQ(step().pipes->Child(0)->position(), pouring);
    EXPECT_EQ(second->object().localPosition().y, 4);
}

TEST_F(SeaSlimeTest, EveryPearlFallsIntoTheBoxAndThenIntoTheBigShell) {
    auto expectPearlsIn = [&](Ref<Object> holder, Rect inside) {
        auto pearls = holder->GetAllInChildren<Rigidbody>();
        EXPECT_EQ(pearls.size(), 8u);
        // In the holder's own space the same bounds hold wherever the holder stands and however it
        // is turned.
        for (auto pearl : pearls) EXPECT_TRUE(inside.Contains(holder->ToLocal(pearl->position()))) << holder->name;
    };
    ASSERT_TRUE(PlayUntil([&] { return step().toolPearlBox->isPaused(); }));
    expectPearlsIn(step().toolPearlBox, Rect::Between({-2, -0.7f}, {2, 0.1f}));
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "pourPearlsToSlimeVo"));
    expectPearlsIn(step().bigShell, Rect::Between({-2, -0.3f}, {2, 0.8f}));
}

TEST_F(SeaSlimeTest, ASpoonLetGoWhileItEmptiesGoesHome) {
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "spoonGreenToSlimeBox"));
    const Vec3 home = step().toolSpoon->position();
    ASSERT_TRUE(PlayUntil([&] { return Alpha("11green_1") > 0; }));
    ASSERT_TRUE(step().toolSpoon->isDragging());
    // Dropping the player in mid-drag is the letting go; the 90 frames then cover the way home.
    player.reset();
    session->Step(90);
    EXPECT_FALSE(step().toolSpoon->isDragging());
    EXPECT_THAT(step().toolSpoon->position(), IsNear(home, 1e-3f));
}

TEST_F(SeaSlimeTest, TheKneadingHandIsSeenOnlyWhileItIsHeld) {
    auto hand = step().toolMixSlime->Require<SpriteRenderer>();
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "mixSlimeVo"));
    session->Step(1);
    EXPECT_EQ(hand->alpha(), 0);
    ASSERT_TRUE(PlayUntil([&] { return Alpha("slime_5") > 0.1f; }));
    EXPECT_EQ(hand->alpha(), 1);
}

}  // namespace
}  // namespace quillabo
