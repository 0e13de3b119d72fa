/*
 * Turns each finger's touches into one lasting gesture and sends its events to the objects
 * concerned. In the Pointer phase, Step hands the touches to Follow, which finds the finger's
 * entry in the gesture list, raycasts, sends hover events, and then presses, drags and releases in
 * that order. Press settles who takes the gesture, Drag may take it away from the pressed object,
 * and Release acts on what is left.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/selectable.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// Climbs from the object itself towards the root. A handler that is disabled or inactive does not
// count, so the search passes on to the parent.
template <class Handler>
Ref<Object> NearestTaker(Ref<Object> object) {
    for (; object; object = object->parent())
        for (Component& component : object->components())
            if (component.activeAndEnabled() && dynamic_cast<Handler*>(&component)) return object;
    return nullptr;
}

// Reaches the handlers on this one object and does not climb. A null object is allowed and gets
// nothing, which Drag and Release rely on.
template <class Handler>
void Send(Ref<Object> object, void (Handler::*method)(PointerEventData&), PointerEventData& gesture) {
    if (!object) return;
    object->ForEach<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.activeAndEnabled()) component.Guard([&] { (handler->*method)(gesture); });
    });
}

// The searches are separate, so one press can belong to several objects: on a button in a list,
// the button may take the click and the list the drag.
void ChooseTakers(PointerEventData& gesture) {
    gesture.pointerClick = NearestTaker<IPointerClickHandler>(gesture.pointerEnter);
    gesture.pointerDrag = NearestTaker<IDragHandler>(gesture.pointerEnter);
    gesture.pointerPress = NearestTaker<IPointerDownHandler>(gesture.pointerEnter);
    // A click taker with no press handler above or on it still counts as pressed, so it can get
    // OnPointerUp.
    if (!gesture.pointerPress) gesture.pointerPress = gesture.pointerClick;
}

// Leaves and enters only up to the nearest shared ancestor. Going from A/B to A/C, B gets an exit,
// C an enter, and A nothing. With no hit, the exits run up to the root.
void Hover(PointerEventData& gesture, Ref<Object> hit) {
    Ref<Object> left = std::exchange(gesture.pointerEnter, hit);
    for (; left && !(hit && hit->IsWithin(*left)); left = left->parent())
        Send(left, &IPointerExitHandler::OnPointerExit, gesture);
    for (; hit && hit != left; hit = hit->parent()) Send(hit, &IPointerEnterHandler::OnPointerEnter, gesture);
}

}  // namespace

EventSystem::EventSystem(World& world) : world(world) {
    constexpr size_t fingers = 10;
    gestures.reserve(fingers);
}

Ref<Object> EventSystem::Raycast(Vec2 screenPoint) const {
    return world.Get<Canvases>().Raycast(screenPoint);
}

// Picks the takers just as Press does, but on a gesture of its own that never joins the list.
PointerEventData EventSystem::Probe(Vec2 screenPoint) const {
    PointerEventData gesture;
    gesture.position = gesture.pressPosition = screenPoint;
    gesture.pointerEnter = Raycast(screenPoint);
    ChooseTakers(gesture);
    return gesture;
}

bool EventSystem::IsPointerOverInterface() const {
    const Input& input = world.Get<Input>();
    return input.touchCount() > 0 ? touchingInterface : bool(Raycast(input.pointerPosition()));
}

// The pressed object still gets its OnPointerUp, and a drag goes on as before.
void EventSystem::CancelClicks() {
    for (PointerEventData& gesture : gestures) gesture.pointerClick = nullptr;
}

void EventSystem::Step(Phase phase) {
    if (phase != Phase::Pointer) return;
    // Follow can only switch this on, so it has to start each pass switched off.
    touchingInterface = false;
    for (const Touch& touch : world.Get<Input>().touches()) Follow(touch);
}

void EventSystem::Follow(const Touch& touch) {
    auto gesture = std::ranges::find(gestures, touch.finger, &PointerEventData::pointerId);
    if (gesture == gestures.end()) {
        gesture = gestures.emplace(gesture);
        gesture->pointerId = touch.finger;
    }
    gesture->position = touch.position;
    gesture->delta = touch.delta;
    Ref<Object> hit = Raycast(touch.position);
    touchingInterface |= bool(hit);
    Hover(*gesture, hit);

    if (touch.stage == Touch::Stage::Began) Press(*gesture);
    // This comes before the release, so a finger's last movement is still dragged before the drag
    // ends. A finger that rests sends no drag steps.
    if (touch.delta != Vec2(0)) Drag(*gesture);
    if (touch.stage == Touch::Stage::Ended) {
        Release(*gesture);
        // A later touch with the same finger number then starts with no takers and no drag.
        gestures.erase(gesture);
    }
}

void EventSystem::Press(PointerEventData& gesture) {
    gesture.pressPosition = gesture.position;
    ChooseTakers(gesture);
    Send(gesture.pointerPress, &IPointerDownHandler::OnPointerDown, gesture);
}

void EventSystem::Drag(PointerEventData& gesture) {
    if (!gesture.pointerDrag) return;
    if (!gesture.dragging) {
        // Measured straight from where the press began: from (100, 100) to (106, 108) is exactly
        // 10 pixels, which is enough.
        if (glm::distance(gesture.position, gesture.pressPosition) < dragThreshold) return;
        Send(gesture.pointerDrag, &IBeginDragHandler::OnBeginDrag, gesture);
        gesture.dragging = true;
    }
    // A swipe that began on a button in a list scrolls the list, and lets go of the button.
    if (gesture.pointerPress != gesture.pointerDrag) {
        // Clearing the taker before the handler runs keeps Release from sending a second
        // OnPointerUp. On later steps it is null already and nothing is sent.
        Send(std::exchange(gesture.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, gesture);
        gesture.pointerClick = nullptr;
    }
    Send(gesture.pointerDrag, &IDragHandler::OnDrag, gesture);
}

void EventSystem::Release(PointerEventData& gesture) {
    Send(gesture.pointerPress, &IPointerUpHandler::OnPointerUp, gesture);
    // Read after OnPointerUp has gone out, so a handler of that event can still cancel the click.
    Ref<Object> clicked = gesture.pointerClick;
    // Hover has already updated what is under the finger, so this asks whether it was let go over
    // the same click taker.
    if (clicked && clicked == NearestTaker<IPointerClickHandler>(gesture.pointerEnter)) {
        auto control = clicked->Get<Selectable>();
        // Only the log entry depends on the control being interactable; the click is sent either
        // way.
        if (!control || control->IsInteractable()) world.log().Write(LogKind::Press, clicked->name);
        Send(clicked, &IPointerClickHandler::OnPointerClick, gesture);
    }
    if (gesture.dragging) Send(gesture.pointerDrag, &IEndDragHandler::OnEndDrag, gesture);
    Hover(gesture, nullptr);
}

}  // namespace quillabo
