// Arming tools and tap areas, and waiting for the child.
#include "core/util/skeletal_anim_extensions.h"
#include "engine/scene/world.h"
#include "interaction/touch/sprite_drag_hover_listener.h"
#include "interaction/touch/sprite_touch.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/steps/common.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo::inline GameLogic::Common {
namespace {

/// Seconds for one pass of the hand.
constexpr float hintTime = 2, severalTargetsHintTime = 3;

// ---- Tools

using Tool = Ref<SpriteDragHoverListener>;

// Gives null after logging when the tool has no listener. The waits then end at once, so the
// script goes on instead of hanging.
Tool ListenerOf(Ref<Object> tool) {
    Tool listener = tool->Get<SpriteDragHoverListener>();
    if (!listener) tool->world().log().Error("Component SpriteDragHoverListener not exists!");
    return listener;
}

// Adds one target to the tool's list and switches on both sides. The waits end when that list is
// empty, so arming has to come before waiting, or the wait would be over immediately.
void Arm(Tool tool, Ref<Object> target) {
    auto area = target->Require<Collider>();
    tool->AddSpecifiedTarget(area);
    tool->Require<SpriteDrag>()->setTouchEnable(true);
    tool->Require<Collider>()->setEnabled(true);
    area->setEnabled(true);
}

// Switches off the tool alone; the target's collider stays on.
void Disarm(Tool tool) {
    tool->dragger->setTouchEnable(false);
    tool->Require<Collider>()->setEnabled(false);
}

void SendBack(Tool tool) {
    // The drag is paused first, as the finger may still be down when the last target goes.
    tool->dragger->PauseDragState();
    tool->dragger->EndDragAndBackPosition();
}

auto NoTargetLeft(Tool tool) {
    // The tool is captured by value, because the condition is tested long after this function has
    // returned.
    return Until([tool] { return tool->targetCount() == 0; });
}

// The result must be kept in a ScopedListener for as long as the step lasts. Once that goes, a
// later pick of the same tool no longer hides a hand that belongs to another step. Without an
// overlay there is no hint, and the listener is empty.
Listener HintUntilPicked(Tool tool, Ref<Object> target, float during) {
    auto overlay = BaseGameUIController::Of(tool->world());
    if (!overlay) return {};
    overlay->ShowHandTip(tool, target, during);
    return tool->callBack.OnPickEvent.Add(overlay.get(), &BaseGameUIController::HideHandTip);
}

// ---- Tap areas

void SetTouchable(SpriteTouch& area, bool on) {
    area.setTouchEnable(on);
}

// The counterpart for buttons, which lets ArmedTap treat both types alike.
void SetTouchable(UITouchScale& button, bool on) {
    button.setEnabled(on);
}

/// A tap area or a button, from the moment it is switched on for one tap.
template <class T>
class ArmedTap {
public:
    // The former state is read in the initialiser list, before the body activates the area; Finish
    // relies on it.
    ArmedTap(Ref<T> area, Event<> T::* tap)
        : area(area), tap(tap), hand(area->object().TryFind("hand")), wasActive(area->object().activeSelf()) {
        if (hand) hand->SetActive(true);
        area->SetActive(true);
        SetTouchable(*area, true);
    }

    Event<>& event() const { return (*area).*tap; }
    bool hasHand() const { return bool(hand); }

    // The callback runs after the event has been cleared and the hand hidden. It can therefore arm
    // the same area again without having its new listener removed.
    void Finish(const Callback& callback) const {
        area->SetActive(wasActive);
        SetTouchable(*area, false);
        event().Clear();
        if (hand) hand->SetActive(false);
        if (callback) callback();
    }

    void FinishOnTap(Callback callback) const {
        // The listener holds a copy of this object, because the one that the caller made is gone
        // by the time of the tap.
        event().Add(area, [armed = *this, callback] { armed.Finish(callback); });
    }

private:
    Ref<T> area;
    Event<> T::* tap;
    Ref<Object> hand;
    bool wasActive;
};

constexpr std::string_view noTapArea = "Component SpriteTouch not exists!";

// Empty, after logging, if the object has no SpriteTouch. The callers then finish at once and do
// not call back.
std::optional<ArmedTap<SpriteTouch>> ArmArea(Ref<Object> object, Event<> SpriteTouch::* tap) {
    if (auto area = object->Get<SpriteTouch>()) return ArmedTap(area, tap);
    object->world().log().Error("{}", noTapArea);
    return {};
}

}  // namespace

Routine WaitForSeconds(float dt) {
    co_await Seconds(dt);
}

Routine WaitSkeletalAnimComplete(Ref<SkeletonAnimation> skeletonAnimation, std::string animName) {
    auto entry = SkeletalAnimExtensions::PlayAnimation(skeletonAnimation, animName, false);
    // Without an entry nothing is playing, and the wait ends at once instead of going on for ever.
    co_await Until([&] { return !entry || entry->complete; });
}

Routine WaitSpriteDragHoverToolHoverEnterTarget(Ref<Object> tool, Ref<Object> target) {
    Tool listener = ListenerOf(tool);
    if (!listener) co_return;
    Arm(listener, target);
    ScopedListener pick = HintUntilPicked(listener, target, hintTime);
    // Removing the target is what ends the wait below. The drag is paused before that, so the tool
    // stays where it entered. The references are good because the listener is dropped together
    // with this routine's locals.
    ScopedListener enter = listener->callBack.OnHoverEnterEvent.Add(listener, [&](Ref<Object>, Ref<Object> entered) {
        listener->dragger->PauseDragState();
        listener->RemoveSpecifiedTarget(entered, /*destroy=*/false);
    });
    co_await NoTargetLeft(listener);
    Disarm(listener);
}

Routine WaitSpriteDragHoverToolHoverInTarget(Ref<Object> tool, Ref<Object> target, HoverInCall hoverInCall,
                                             bool autoBack, bool showHand) {
    Tool listener = ListenerOf(tool);
    if (!listener) co_return;
    Arm(listener, target);
    // Without the hand there is nothing to hide on picking, so an empty listener takes its place.
    ScopedListener pick = showHand ? HintUntilPicked(listener, target, hintTime) : Listener();
    // Nothing here removes the target. With an empty callback, the wait lasts until other code
    // does so.
    ScopedListener hover = listener->callBack.OnHoverInEvent.Add(listener, [&] {
        if (hoverInCall) hoverInCall(listener);
    });
    co_await NoTargetLeft(listener);
    if (autoBack) SendBack(listener);
    Disarm(listener);
    // The target can go without the tool having been picked up, and the hand would then still be
    // showing.
    if (auto overlay = BaseGameUIController::Of(tool->world()); overlay && showHand) overlay->HideHandTip();
}

Routine WaitSpriteDragHoverToolHoverInTargets(Ref<Object> tool, std::vector<Ref<Object>> targets,
                                              HoverInTargetCall hoverInCall) {
    Tool listener = ListenerOf(tool);
    // An empty list would leave front() below without an element.
    if (!listener || targets.empty()) co_return;
    // The whole list is armed before the wait. With three targets the count starts at 3, and the
    // wait ends once the callback has removed the third.
    for (Ref<Object> target : targets) Arm(listener, target);
    // The hand points to the first target only.
    ScopedListener pick = HintUntilPicked(listener, targets.front(), severalTargetsHintTime);
    ScopedListener hover = listener->callBack.OnHoverInEvent.Add(listener, [&](Ref<Object>, Ref<Object> target) {
        if (hoverInCall) hoverInCall(listener, target);
    });
    co_await NoTargetLeft(listener);
    SendBack(listener);
    listener->dragger->setTouchEnable(false);
}

Routine WaitSpriteDragHoverToolHoverDone(Ref<Object> tool, Ref<Object> target) {
    Tool listener = ListenerOf(tool);
    if (!listener) co_return;
    Arm(listener, target);
    co_await NoTargetLeft(listener);
}

void AddTarget(Ref<Object> tool, Ref<Object> target) {
    if (Tool listener = ListenerOf(tool)) listener->AddSpecifiedTarget(target->Require<Collider>());
}

Routine WaitSpriteTouchClick(Ref<Object> touchT, Callback callback) {
    auto armed = ArmArea(touchT, &SpriteTouch::onClick);
    if (!armed) co_return;
    // An area with its own hand leaves the overlay null, so that both checks below skip it.
    auto overlay = armed->hasHand() ? nullptr : BaseGameUIController::Of(touchT->world());
    if (overlay) overlay->ShowHandClickTip(touchT);
    co_await Raised(armed->event());
    // Hidden before the callback runs, so that a hint shown by the callback is not taken away
    // again.
    if (overlay) overlay->HideHandClickTip();
    armed->Finish(callback);
}

Routine WaitSpriteTouchDown(Ref<Object> touchT, Callback callback) {
    auto armed = ArmArea(touchT, &SpriteTouch::onDown);
    if (!armed) co_return;
    co_await Raised(armed->event());
    armed->Finish(callback);
}

void SpriteTouchClick(Ref<Object> touchT, Callback callback) {
    // Returns without waiting; the listener that FinishOnTap adds does the rest on the first tap.
    if (auto armed = ArmArea(touchT, &SpriteTouch::onClick)) armed->FinishOnTap(std::move(callback));
}

void SpriteTouchDown(Ref<Object> touchT, Callback callback) {
    if (auto armed = ArmArea(touchT, &SpriteTouch::onDown)) armed->FinishOnTap(std::move(callback));
}

void UITouchClick(Ref<UITouchScale> t, Callback callback) {
    // With no button there is no world to log to; whoever runs the caller logs this.
    if (!t) throw Error("{}", noTapArea);
    // A button ends like a sprite area: its first tap restores whether it was active, disables it,
    // clears the event and then calls back.
    ArmedTap(t, &UITouchScale::onTouchClick).FinishOnTap(std::move(callback));
}

}  // namespace quillabo::inline GameLogic::Common
