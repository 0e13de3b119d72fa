/*
 * Decides whether a tool may be dragged, and answers a refused try with a click or a shake. Start
 * hooks into the object's CanvasDrag, or into its UITouchScale if there is no drag, and there a
 * touch can only shake the tool. SetTouchEnable and SetComplete change the state that both hooks
 * read at the next touch.
 */
#include "shell/tools/ui_tool_complete_check.h"

#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr float clickGap = 0.01f, bounceScale = 1.2f, bounceTime = 0.2f;
constexpr float shakeStrength = 10, shakeTime = 0.5f;
constexpr float badgeDelay = 0.5f, badgeTime = 0.3f;

}  // namespace

QUILLABO_COMPONENT(UIToolCompleteCheck);

void UIToolCompleteCheck::Describe(Description& d) {
    d.Field("touchEnable", &UIToolCompleteCheck::touchEnable);
    d.Field("touchEnableAnimation", &UIToolCompleteCheck::touchEnableAnimation);
    d.Field("clickTool", &UIToolCompleteCheck::clickTool);
    d.Field("doneImage", &UIToolCompleteCheck::doneImage);
    d.Field("OnClickToolClick", &UIToolCompleteCheck::OnClickToolClick);
    d.Method("SetTouchEnable", &UIToolCompleteCheck::SetTouchEnable);
    d.Method("SetComplete", &UIToolCompleteCheck::SetComplete);
}

void UIToolCompleteCheck::Start() {
    if (auto drag = Get<CanvasDrag>()) {
        drag->DragValidCheckEvent.Add(this, [this](const auto& pointer) { return DragValidCheck(pointer); });
    } else if (auto button = Get<UITouchScale>()) {
        button->onTouchDown.Add(this, [this] {
            // A done tool shakes here even if it has been enabled again, while DragValidCheck goes
            // by touchEnable and not by _isComplete.
            if (_isComplete || !touchEnable) Shake();
        });
    }
    if (doneImage) {
        doneImage->SetActive(false);
        doneImage->object().setLocalScale(Vec3(0));
    }
    // Click scales from this and not from the scale of the moment, so a click in mid-bounce
    // doesn't make the tool grow for good.
    _baseScale = object().localScale();
}

bool UIToolCompleteCheck::DragValidCheck(const PointerEventData&) {
    if (!touchEnableAnimation) return touchEnable;
    if (touchEnable && !clickTool) return true;
    // Reached by an enabled click tool, which clicks, and by a locked tool of either kind, which
    // shakes. The drag is refused in both cases.
    touchEnable ? Click() : Shake();
    return false;
}

void UIToolCompleteCheck::Click() {
    // Adds the length of the current frame at each call, not the time since the last one. It
    // starts at 0.2, so the first click counts. After that, with frames of 0.008 s, one call is
    // dropped at 0.008 and the next counts at 0.016.
    _clickDeltaTime += world().deltaTime();
    if (_clickDeltaTime <= clickGap) return;
    OnClickToolClick.Raise();
    _clickDeltaTime = 0;
    Sequence bounce(this);
    for (float factor : {bounceScale, 1.0f}) bounce.Append(tween::Scale(this, _baseScale * factor, bounceTime));
}

void UIToolCompleteCheck::Shake() {
    tween::ShakePosition(this, {shakeStrength, shakeStrength, 0}, shakeTime, {.vibrato = 20, .randomness = 40});
}

void UIToolCompleteCheck::SetComplete() {
    touchEnable = false;
    _isComplete = true;
    if (!doneImage) return;
    doneImage->SetActive(true);
    // Starts from nothing, so the badge stays unseen during the delay and a repeated call pops it
    // up anew.
    doneImage->object().setLocalScale(Vec3(0));
    tween::Scale(doneImage, 1.0f, badgeTime).SetEase(Ease::OutBack).SetDelay(badgeDelay);
}

}  // namespace quillabo
