// How a step moves and fades its props.
#include "core/bone2d/bone2d_extensions.h"
#include "levels/recipe_step.h"
#include "shell/steps/common.h"

namespace quillabo {
namespace {

constexpr float twistFrameTime = 0.1f;

}  // namespace

Tween RecipeStep::SlideIn(Ref<Object> prop, float seconds) {
    return Common::MoveIn(prop, {}, /*punchScale=*/true, seconds);
}

Tween RecipeStep::SlideOut(Ref<Object> prop, float seconds) {
    return Common::MoveOut(prop, {}, seconds);
}

Tween RecipeStep::DropIn(Ref<Object> prop, float seconds) {
    return Common::MoveDownIn(prop, {}, /*punchScale=*/true, seconds);
}

Tween RecipeStep::LeaveUpward(Ref<Object> prop, float seconds) {
    return Common::MoveUpOut(prop, {}, seconds);
}

Tween RecipeStep::Punch(Ref<Object> prop, float seconds, float amount) {
    return Common::ScaleAnim(prop, seconds, amount);
}

Tween RecipeStep::Hop(Ref<Object> prop) {
    return Common::JumpAnim(prop);
}

Tween RecipeStep::Rise(Ref<Object> prop, float by, float seconds) {
    return tween::LocalMoveY(prop, by, seconds).Relative();
}

// One tween for each axis leaves the depth alone: from (1, 2), a move by (3, -1) ends at (4, 1).
// Only the y tween is returned. Awaiting it covers both, since they last equally long, but
// stopping it would leave x running.
Tween RecipeStep::MoveBy(Ref<Object> prop, Vec2 by, float seconds) {
    tween::LocalMoveX(prop, by.x, seconds).Relative();
    return Rise(prop, by.y, seconds);
}

Tween RecipeStep::MoveTo(Ref<Object> prop, Vec2 at, float seconds) {
    tween::LocalMoveX(prop, at.x, seconds);
    return tween::LocalMoveY(prop, at.y, seconds);
}

// The place is read once, at the call, so a place that moves later is not followed.
Tween RecipeStep::MoveOnto(Ref<Object> prop, Ref<Object> place, float seconds) {
    return tween::Move(prop, {Vec2(place->position()), prop->position().z}, seconds);
}

// Size and turn run beside the jump for the same time, and only the jump is returned. The scale is
// a final value, but the spin is added to the present angle: a prop at 10 degrees with a spin of
// 90 lands at 100.
Tween RecipeStep::JumpOnto(Ref<Object> prop, Ref<Object> place, JumpOptions jump) {
    if (jump.scale) tween::Scale(prop, *jump.scale, jump.seconds);
    if (jump.spin != 0) tween::LocalRotate(prop, jump.spin, jump.seconds).Relative();
    return tween::Jump(prop, {Vec2(place->position()), prop->position().z}, {.power = jump.power}, jump.seconds);
}

// Starts three tweens, for x, y and the angle, and returns the last. The angle is absolute, so
// repeating a pose does not turn the tool further.
Tween RecipeStep::Pose(Ref<Object> tool, WorkPose pose, float seconds) {
    MoveTo(tool, pose.at, seconds);
    return tween::LocalRotate(tool, pose.angle, seconds);
}

Tween RecipeStep::Pose(Ref<Object> tool, WorkPose pose) const {
    return Pose(tool, pose, gaming().commonMove2TargetDuration);
}

Tween RecipeStep::Upright(Ref<Object> tool, float seconds) {
    return tween::LocalRotate(tool, 0.0f, seconds);
}

// The scale is set to nothing before the prop is activated, or it could flash up at its old size.
// It ends at 1 whatever its scale was before.
Tween RecipeStep::Grow(Ref<Object> prop, float seconds) {
    prop->setLocalScale(Vec3(0));
    prop->SetActive(true);
    return tween::Scale(prop, 1.0f, seconds);
}

// With `firstFrame` 1 and 3 flips it shows frames 1, 0 and 1 over 0.3 s, and leaves the last one
// showing.
Routine RecipeStep::Twist(Ref<DisplayObjects> frames, int firstFrame, int flips) {
    for (int flip = 0; flip < flips; ++flip) {
        frames->ChangeDisplayWithIndex((firstFrame + flip) % 2);
        co_await Seconds(twistFrameTime);
    }
}

// The change follows a sine of the stroke number, so the caller must count strokes upward. Stroke
// 3 takes about 0.008 off the scale and stroke 9 puts about as much back; a full cycle is some
// 12.6 strokes. With a number that never changed, the picture would drift one way.
void RecipeStep::Wobble(Ref<Slot> slot, int stroke) {
    constexpr float depth = 0.008f, pace = 0.5f;
    const float amount = depth * std::sin(pace * static_cast<float>(stroke));
    Ref<Object> picture = slot->currentDisplay();
    picture->setLocalScale(picture->localScale() - Vec3(amount, amount, 0));
}

// Arrival is read from the SpriteDrag's enabled flag, so for a tool that is already enabled the
// condition holds at the first check.
Routine RecipeStep::AtHome(Ref<SpriteDrag> tool) {
    co_await Until([tool] { return tool->enabled(); });
}

Routine RecipeStep::Act(Ref<SkeletonAnimation> skeleton, std::string animation) {
    return Common::WaitSkeletalAnimComplete(skeleton, std::move(animation));
}

Tween RecipeStep::Fade(Ref<Slot> slot, float alpha, float seconds) {
    return Bone2DExtensions::DOFade(slot, alpha, seconds);
}

Tween RecipeStep::Fade(Ref<SpriteRenderer> sprite, float alpha, float seconds) {
    return tween::Fade(sprite, alpha, seconds);
}

// The lambdas copy the reference because the tween calls them after this function has returned.
// Level and opacity both end at 0, so contents that are to pour again need both put back.
Tween RecipeStep::Drain(Ref<SpriteRenderer> contents, float seconds) {
    tween::To(contents, [=] { return contents->fill; }, [=](float fill) { contents->fill = fill; }, 0.0f, seconds);
    return Fade(contents, 0, seconds);
}

}  // namespace quillabo
