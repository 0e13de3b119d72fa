/*
 * Turns a press on the button beside it into a short tween of the bound scroll view. The direction
 * picks the axis and the sign of the step, and a view that has reached its end on that side is
 * left alone.
 */
#include "shell/widgets/scroll_button_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/scroll_rect.h"

namespace quillabo {
namespace {

constexpr float step = 0.1f, stepTime = 0.4f;

}  // namespace

QUILLABO_COMPONENT(ScrollButtonController);

void ScrollButtonController::Describe(Description& d) {
    d.Field("scrollRect", &ScrollButtonController::scrollRect);
    d.Field("direction", &ScrollButtonController::direction);
}

void ScrollButtonController::Start() {
    Require<Button>()->onClick.Add(this, &ScrollButtonController::OnClickBtn);
}

void ScrollButtonController::OnClickBtn() {
    // The click sounds before the checks, so a press is heard even when the view can't move.
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    if (!scrollRect || !scrollRect->enabled()) return;

    using enum Direction;
    int axis = direction == LeftBtn || direction == RightBtn ? 0 : 1;
    bool lowers = direction == LeftBtn || direction == TopBtn;
    // The step is counted from where the view stands now: at 0.3, LeftBtn aims at 0.2 and RightBtn
    // at 0.4.
    Vec2 goal = scrollRect->normalizedPosition();
    if (lowers ? goal[axis] <= 0 : goal[axis] >= 1) return;
    goal[axis] += lowers ? -step : step;
    tween::Scroll(scrollRect, goal, stepTime);
}

}  // namespace quillabo
