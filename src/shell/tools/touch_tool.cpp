/*
 * Passes on the touches of the UITouchScale it finds as its own event, and switches that widget
 * and its graphic's raycast together.
 */
#include "shell/tools/touch_tool.h"

#include "engine/canvas/graphic.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {

QUILLABO_COMPONENT(TouchTool);

void TouchTool::Describe(Description& d) {
    d.Field("OnTouchDown", &TouchTool::OnTouchDown);
    d.Method("SetTouchEnable", &TouchTool::SetTouchEnable);
}

void TouchTool::Start() {
    if (_touchScale) return;  // It has been switched already.
    _touchScale = object().GetInChildren<UITouchScale>();
    _touchScale->onTouchDown.Add(this, [this] { OnTouchDown.Raise(); });
    SetTouchEnable(false);
}

void TouchTool::SetTouchEnable(bool enable) {
    // Sets up first if the call comes early. Start calls back into this method, but _touchScale is
    // set by then, so the inner Start returns at once.
    Start();
    _touchScale->setEnabled(enable);
    _touchScale->Require<Graphic>()->raycastTarget = enable;
}

}  // namespace quillabo
