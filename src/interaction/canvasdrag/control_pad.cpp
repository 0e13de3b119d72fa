/*
 * Keeps held buttons in order of pressing and raises the hold event each frame for the front one.
 * Press A then B and A is reported; once A is released, B takes over.
 */
#include "interaction/canvasdrag/control_pad.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(ControlPad);

void ControlPad::Describe(Description& d) {
    d.Field("circleDrag", &ControlPad::circleDrag);
    d.Field("OnTouchDown", &ControlPad::OnTouchDown);
    d.Field("OnTouchUp", &ControlPad::OnTouchUp);
    d.Field("OnClick", &ControlPad::OnClick);
    d.Field("OnTouchDownHold", &ControlPad::OnTouchDownHold);
    d.Method("TouchDown", &ControlPad::TouchDown);
    d.Method("TouchUp", &ControlPad::TouchUp);
    d.Method("Click", &ControlPad::Click);
}

void ControlPad::Awake() {
    if (!circleDrag) return;
    circleRect = circleDrag->Require<RectTransform>();
    circleDrag->DragValidCheckEvent.Add(this, [this](const PointerEventData&) {
        world().log().Info("({:.1f}, {:.1f})", circleRect->anchoredX(), circleRect->anchoredY());
        // This handler only logs the circle's position; returning true means that it refuses no
        // drag.
        return true;
    });
}

void ControlPad::TouchDown(Ref<Object> touch) {
    OnTouchDown.Raise(touch);
    currentTouch.push_back(touch);
}

void ControlPad::TouchUp(Ref<Object> touch) {
    OnTouchUp.Raise(touch);
    std::erase(currentTouch, touch);
}

void ControlPad::Update() {
    if (currentTouch.empty()) return;
    // Held as a copy, since a handler may call TouchUp and change the list during the call.
    Ref<Object> longestHeld = currentTouch.front();
    OnTouchDownHold.Raise(longestHeld);
}

}  // namespace quillabo
