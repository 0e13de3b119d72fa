/*
 * Lets a scripted player work through the bottle step and stops it at chosen moments, recognised
 * by a traced sound or press or by the state of the scene. The checks then look at the step's own
 * objects, the sounds heard so far and the adverts' blocking layers. One test takes over from the
 * player to press the home button itself, then gives the same session a new player.
 */
#include "bridge/ads/ads_loading_layer.h"
#include "core/audio/audio_manager.h"
#include "levels/level1/make_slime_step1.h"
#include "shell/hud/base_game_ui_controller.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class BottleSlimeTest : public PilotTest {
protected:
    Level1::MakeSlimeStep1& step() { return *world().FindComponent<Level1::MakeSlimeStep1>(); }
    long Heard(std::string_view path) const { return std::ranges::count(Traced({LogKind::Sound}), path); }
};

TEST_F(BottleSlimeTest, EndsWithOneSlimeOnThePlateAndThenAnAdvert) {
    Start({.testAds = true});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "gotClearSlimeVo"));
    EXPECT_EQ(Heard("fx/twist"), 9) << "three turns each to open, close and pop";
    EXPECT_EQ(step().toolBottle->bottle_slime_1->alpha(), 0);
    EXPECT_EQ(Heard("fx/sunshine"), 3);
    EXPECT_FALSE(step().toolBottle->object().activeSelf());
    // The comparison yields 1 for plate_slime_4 and 0 for its siblings, so the last frame must be
    // opaque and the others fully faded.
    for (const Object& child : step().plate->children())
        if (auto sprite = child.Get<SpriteRenderer>()) EXPECT_EQ(sprite->alpha(), child.name == "plate_slime_4");

    EXPECT_THAT(AdsLoadingLayer::blocks(world()), IsEmpty());
    ASSERT_TRUE(PlayUntil(LogKind::Press, "NextBtn"));
    session->Step();
    EXPECT_EQ(AdsLoadingLayer::blocks(world()).size(), 1u);
}

TEST_F(BottleSlimeTest, WithTheSoundOffTheNextStepButtonDoesNotWaitForTheLastVoice) {
    Start({.scene = "Level1", .mute = true});
    auto frame = [&](int number) { return step().plate->Find<SpriteRenderer>(fmt::format("plate_slime_{}", number)); };
    // With the sound off there is no sound to go by: the merge is over once its last frame has faded.
    ASSERT_TRUE(PlayUntil([&] { return frame(4)->alpha() == 1 && frame(3)->alpha() == 0; }));
    const double merged = world().time();
    Ref<Object> next = BaseGameUIController::Of(world())->btnNext;
    ASSERT_TRUE(PlayUntil([&] { return next->activeSelf(); }));
    // Counted in game time from the merge, so a wait for the silent voice would show as a longer
    // gap.
    EXPECT_LT(world().time() - merged, 0.5);
}

TEST_F(BottleSlimeTest, GoingHomeInTheMiddleOfAPourLeavesNoSoundOrBlockerBehind) {
    Start({});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "loops/liquid"));
    auto pouring = [&] { return bool(AudioManager::Instance(world()).GetMusicByPath("loops/liquid")); };
    // Without this, the check after going home would also pass if the loop had never been found.
    ASSERT_TRUE(pouring());

    // The player goes first, so that its finger does not compete with the one created next.
    player.reset();
    pilot::Finger finger(world());
    step().Run(finger.Tap(BaseGameUIController::Of(world())->btnHome->position()));
    ASSERT_TRUE(session->StepUntil([&] { return session->scene() == "HomePage"; }, 10 * 60));
    EXPECT_FALSE(pouring());

    player.emplace(*session, pilot::PlayerOptions{});
    // A blocker left over from the first visit would keep the new player from getting back into
    // the level.
    EXPECT_TRUE(PlayUntil(LogKind::Sound, "makeNoGlueSlimeVo"));
}

TEST_F(BottleSlimeTest, TheBottleGoesToWhereTheFirstPieceComesToRest) {
    Start({.scene = "Level1"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "fx/poke"));
    EXPECT_NEAR(step().toolBottle->position().x, step().plate->Find("plate_slime1_1")->position().x - 0.3f, 0.01f);
}

}  // namespace
}  // namespace quillabo
