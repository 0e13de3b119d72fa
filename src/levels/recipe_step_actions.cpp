// What the child does in a sub-step, and the work that a tool then does.
#include "interaction/touch/sprite_drag_effect.h"
#include "levels/recipe_step.h"
#include "shell/steps/common.h"

namespace quillabo {
namespace {

constexpr float lidLiftTime = 0.5f;

}  // namespace

// ---- Taps and swipes

void RecipeStep::Hint(Ref<Object> around, Sweep sweep) {
    // Both ends are worked out once, from where the object is at the call, so the hand does not
    // follow it afterwards. Around (2, 1), a sweep from (-1, 0) to (1, 0) runs from (1, 1) to (3,
    // 1), at the object's own depth.
    Hint(around->position() + Vec3(sweep.from, 0), around->position() + Vec3(sweep.to, 0), sweep.seconds);
}

Routine RecipeStep::Tap(Ref<Object> prop, Sweep hint) {
    Hint(prop, hint);
    // The unhinted wait is used because the sweeping hand is already showing; the hinted one would
    // ask for a tapping hand as well.
    co_await TapUnhinted(prop);
    HideHint();
}

Routine RecipeStep::Swipe(Ref<Object> prop, Sweep hint) {
    Hint(prop, hint);
    co_await gaming().WaitBigHiddenTouch(prop, {});
}

// ---- Lids

Routine RecipeStep::TapLid(Ref<Object> lid, LidOptions options) {
    // The prompt is started but not awaited, so the lid can be tapped while the voice is still
    // speaking.
    if (!options.voice.empty()) Voice(options.voice);
    co_await Tap(lid);
    Sound(options.sound);
}

Routine RecipeStep::OpenLid(Ref<Object> lid, LidOptions options) {
    co_await TapLid(lid, options);
    co_await LiftOff(lid, options.rise);
}

Routine RecipeStep::FlipLid(Ref<DisplayObjects> lid, LidOptions options) {
    co_await TapLid(lid, options);
    lid->ChangeDisplayWithIndex(1);
}

// The slide starts only when the lift has ended: 0.5 s up and then the default 0.6 s out, about
// 1.1 s in all.
Routine RecipeStep::LiftOff(Ref<Object> lid, float rise) {
    co_await Rise(lid, rise, lidLiftTime);
    co_await SlideOut(lid);
}

// ---- Drags

Routine RecipeStep::DragOnto(Ref<Object> tool, Ref<Object> target) {
    return Common::WaitSpriteDragHoverToolHoverEnterTarget(tool, target);
}

Routine RecipeStep::DragOntoMarker(Ref<Object> tool, Ref<Object> target) {
    MarkerOn(target);
    co_await DragOnto(tool, target);
    MarkerOff();
}

// The first loop starts every routine before the second awaits any, which is what makes them run
// side by side. The whole then lasts as long as the slowest, and with no props it ends at once.
Routine RecipeStep::Together(Props props, std::function<Routine(Ref<Object>)> routineFor) {
    std::vector<RoutineHandle> running;
    for (Ref<Object> prop : props) running.push_back(Run(routineFor(prop)));
    for (const RoutineHandle& routine : running) co_await routine;
}

Routine RecipeStep::Receive(Ref<Object> piece, Ref<Object> target) {
    Ref<Listener> listener = Arm(piece, target);
    // The callback uses the routine's locals by reference, so the listener is held in this scope
    // for as long as the wait lasts. It freezes the piece first and then drops the target, whose
    // object is kept for other pieces.
    ScopedListener enter = listener->callBack.OnHoverEnterEvent.Add(this, [&] {
        listener->dragger->PauseDragState();
        listener->RemoveSpecifiedTarget(target, /*destroy=*/false);
        HideHint();
    });
    // Waits for the piece to have no targets left, not for this one alone. A piece that came with
    // another target would stay here until that was removed too.
    co_await Until([&] { return listener->targetCount() == 0; });
    Disarm(piece);
}

// Reverses the disabling done by `InitTools` and also enables the target's collider, which may
// have been off. `Disarm` switches off only the tool, so the target stays registered and enabled
// after it.
Ref<RecipeStep::Listener> RecipeStep::Arm(Ref<Object> tool, Ref<Object> target) {
    Common::AddTarget(tool, target);
    target->Require<Collider>()->setEnabled(true);
    tool->Require<Collider>()->setEnabled(true);
    tool->Require<SpriteDrag>()->setTouchEnable(true);
    return tool->Require<Listener>();
}

void RecipeStep::Disarm(Ref<Object> tool) {
    tool->Require<SpriteDrag>()->setTouchEnable(false);
    tool->Require<Collider>()->setEnabled(false);
}

// ---- Rubs

Routine RecipeStep::Rub(Ref<Object> tool, Ref<Slot> slot, float speed) {
    return gaming().WaitSpriteDragHoverToolHoverInTargetSlot(tool, slot, speed);
}

Routine RecipeStep::Rub(Ref<Object> tool, ColliderList targets, float speed) {
    return gaming().WaitSpriteDragHoverToolHoverInSlotTargets(tool, std::move(targets), speed);
}

// This has to be a coroutine that awaits, not a function that hands on the inner routine.
// `hoverIn` refers to `stroke` and `target` by reference, and they live only as long as this
// coroutine's frame.
Routine RecipeStep::RubUntil(Ref<Object> tool, Ref<Object> target, std::function<bool()> stroke, RubOptions options) {
    auto hoverIn = [&](Ref<Listener> listener) {
        if (stroke()) listener->RemoveSpecifiedTarget(target, /*destroy=*/false);
    };
    co_await Common::WaitSpriteDragHoverToolHoverInTarget(tool, target, hoverIn, options.autoBack, options.showHand);
}

// ---- Work

void RecipeStep::WorkOn(Ref<Object> tool) {
    auto effect = tool->Require<SpriteDragEffect>();
    effect->PlayWorkSound(/*loop=*/true);
    effect->PlayWorkPar();
}

void RecipeStep::WorkOff(Ref<Object> tool) {
    auto effect = tool->Require<SpriteDragEffect>();
    effect->StopWorkPar();
    effect->StopWorkSound(/*loop=*/true);
}

void RecipeStep::WorkSoundOnce(Ref<Object> tool) {
    tool->Require<SpriteDragEffect>()->PlayWorkSound(/*loop=*/false);
}

// The tween is already running when it is passed in, while the work starts only when this routine
// does. Await it straight away, or the sound and particles begin late.
Routine RecipeStep::WorkDuring(Ref<Object> tool, Tween tween) {
    WorkOn(tool);
    co_await tween;
    WorkOff(tool);
}

Routine RecipeStep::Pour(Ref<Object> tool, Ref<Slot> slot, PourOptions options) {
    // The usual time is used only when none is given; an explicit 0 is kept. The drain, the growth
    // and the fade all share this one length, so awaiting the fade alone covers the other two.
    const float seconds = options.seconds.value_or(pourTime());
    if (Ref<Object> contents = tool->TryFind("pour")) Drain(contents->Require<SpriteRenderer>(), seconds);
    if (options.grow) Grow(slot->currentDisplay(), seconds);
    co_await WorkDuring(tool, Fade(slot, 1, seconds));
}

}  // namespace quillabo
