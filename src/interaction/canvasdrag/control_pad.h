// An on-screen pad: keeps track of which of its buttons are held. The scene binds each button's press, release and
// click to it: `onTouchDown="Pad:TouchDown(left)"`.
#pragma once

#include "core/util/bindable_event.h"
#include "interaction/canvasdrag/canvas_drag.h"

namespace quillabo {

class RectTransform;

class ControlPad : public Component {
public:
    static void Describe(Description& d);

    Ref<CanvasDrag> circleDrag;
    Ref<RectTransform> circleRect;
    /// The buttons that are held, in the order of pressing.
    std::vector<Ref<Object>> currentTouch;
    BindableEvent1 OnTouchDown, OnTouchUp, OnClick;
    /// Every frame, for the button that has been held longest.
    BindableEvent1 OnTouchDownHold;

    void TouchDown(Ref<Object> touch);
    void TouchUp(Ref<Object> touch);
    void Click(Ref<Object> touch) { OnClick.Raise(touch); }

private:
    void Awake() override;
    void Update() override;
};

}  // namespace quillabo
