/*
 * Runs tweens on a single box in steps of a sixtieth of a second and checks where it stands at
 * chosen moments. Callbacks add letters to a string, so one comparison shows which of them ran and
 * in what order. Tweens go on by themselves as the world is stepped, and the handle is needed only
 * to ask about them or to end them.
 */
#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace quillabo {

struct TweenTest : WorldTest {
    Tween::Callback Say(char letter) {
        return [this, letter] { said += letter; };
    }
    Ref<Object> box = world.Create("box");
    std::string said;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndSharesTheObjectWithOtherAxes) {
    box->SetActive(false);
    Tween move = tween::MoveX(box, 4, 1).Relative().SetDelay(0.5f).OnStart(Say('s')).OnComplete(Say('c'));
    tween::MoveY(box, 9, 1);
    tween::MoveY(box, 2, 1);
    // Moved after the tween was made but before its delay is over, so the tween must start from 1.
    box->setPosition({1, 0, 0});
    StepSeconds(1);
    // One second is half a second of delay and half of the movement, at which point the default
    // ease has covered three quarters: 1 + 4 * 0.75 = 4.
    EXPECT_THAT(box->position(), IsAt(1 + 4 * 0.75f, box->position().y));
    EXPECT_FLOAT_EQ(box->position().y, 2);
    EXPECT_EQ(StepUntil([&] { return !move.active(); }), 30);
    EXPECT_EQ(said, "sc");
}

TEST_F(TweenTest, KillingSkipsCallbacksAndCompletingRunsThem) {
    tween::MoveX(box, 1, 1).OnComplete(Say('k')).Kill();
    tween::MoveY(box, 3, 1).SetDelay(5).OnStart(Say('s')).OnComplete(Say('c'));
    tween::Scale(box, 2, 1).SetLoops(forever).OnComplete(Say('f'));
    // The delayed tween jumps to its end and runs both callbacks. The endless one has no end to
    // reach, so it stops without saying f.
    tween::Complete(box);
    EXPECT_FALSE(tween::IsTweening(box));
    EXPECT_THAT(box->position(), IsAt(0, 3));

    auto user = world.Create("user");
    tween::MoveX(box, 1, 0).OnComplete(Say('0'));
    tween::MoveZ(box, 1, 0.5f).OnComplete(user, Say('u'));
    tween::MoveZ(user, 1, 0.5f).OnComplete(Say('t'));
    // Takes two callbacks away: u, because its owner is gone, and t, because the tween's own
    // object is.
    user->Destroy();
    StepSeconds(1);
    EXPECT_EQ(said, "sc0");
    EXPECT_EQ(world.Get<Tweener>().count(), 0u);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessRelative) {
    box->setLocalAngle(350);
    tween::LocalRotate(box, 10, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    // From 350 to 10 is 20 degrees forwards, so halfway is 360, or 0. The long way round would
    // pass 180.
    EXPECT_NEAR(box->angle(), 0, 1e-3);
    StepSeconds(0.5f);
    tween::Rotate(box, 360, 1).Relative().SetEase(Ease::Linear);
    StepSeconds(0.25f);
    // A relative turn of 360 is a full circle and not nothing: a quarter of it on top of 10 gives
    // 100.
    EXPECT_NEAR(box->angle(), 100, 1e-2);
}

TEST_F(TweenTest, OverlappingAndKilledWobblesLeaveTheRestPose) {
    tween::PunchScale(box, Vec3(0.5f), 1, {.vibrato = 2});
    StepSeconds(0.3f);
    EXPECT_GT(box->ToWorld({1, 0, 0}).x, 1.3f);
    tween::PunchScale(box, Vec3(0.3f), 5);
    tween::ShakePosition(box, {1, 1, 0}, 5);
    tween::Scale(box, 2, 0.2f);
    StepSeconds(1);
    tween::Kill(box);
    // The second punch and the shake are cut off midway, yet the match is exact: their offsets
    // leave no trace in the position or in the scale of 2.
    EXPECT_EQ(box->ToWorld({1, 0, 0}), Vec3(2, 0, 0));
}

TEST_F(TweenTest, ALoopingSequenceReplaysFromTheSameStart) {
    Sequence hint(box);
    hint.Append(tween::MoveX(box, 2, 1).SetEase(Ease::Linear)).Join(tween::MoveY(box, 1, 0.5f));
    hint.AppendInterval(0.5f).AppendCallback(Say('!')).SetLoops(forever);
    StepSeconds(1.25f);
    EXPECT_THAT(box->position(), IsAt(2, 1));
    StepSeconds(0.75f);
    // A round lasts 1 + 0.5 seconds, so this is half a second into the second one. The box is
    // halfway from 0 to 2 again, which it would not be if the round had started from 2.
    EXPECT_THAT(box->position(), IsAt(1, 1));
    EXPECT_EQ(said, "!");
    tween::Kill(box);
    StepSeconds(2);
    EXPECT_THAT(box->position(), IsAt(1, 1));
}

TEST_F(TweenTest, AYoyoComesBackAndAJumpLands) {
    tween::Scale(box, 3, 0.5f).SetLoops(2, Loop::Yoyo);
    tween::Jump(box, {4, 0, 0}, {.power = 2, .count = 2}, 1);
    StepSeconds(0.25f);
    // Two hops in a second take half a second each, so a quarter is the top of the first, a
    // quarter of the way along.
    EXPECT_THAT(box->position(), IsAt(1, 2));
    StepSeconds(0.75f);
    EXPECT_EQ(box->position(), Vec3(4, 0, 0));
    EXPECT_EQ(box->localScale(), Vec3(1));
}

}  // namespace quillabo
