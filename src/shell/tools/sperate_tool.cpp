/*
 * Animates two mirrored arms. Turning goes to fixed angles, whatever came before, while sliding
 * adds to wherever the arms stand and so depends on the calls made earlier. The methods only start
 * the motion; a callback tells when a slide is over.
 */
#include "shell/tools/sperate_tool.h"

#include "engine/canvas/canvas_tweens.h"

namespace quillabo {
namespace {

constexpr float moveTime = 0.5f, useTime = 2.5f;
constexpr float readySpread = 38, useSpread = 80;
constexpr float leftClosed = 123.5f, rightClosed = 55.7f;

}  // namespace

QUILLABO_COMPONENT(SperateTool);
QUILLABO_COMPONENT(GameToolTarget);

void SperateTool::Describe(Description& d) {
    d.Field("left", &SperateTool::left);
    d.Field("right", &SperateTool::right);
    d.Method("OnPick", &SperateTool::OnPick);
    d.Method("OnPut", &SperateTool::OnPut);
    d.Method("OnReset", &SperateTool::OnReset);
}

void SperateTool::OnPick() {
    Turn(0, 180);
}

void SperateTool::OnPut() {
    Turn(leftClosed, rightClosed);
}

void SperateTool::OnMoveToTarget(Callback callBack) {
    Spread(readySpread, moveTime, std::move(callBack));
}

void SperateTool::OnUse(Callback callBack) {
    Spread(useSpread, useTime, std::move(callBack));
}

void SperateTool::OnReset() {
    // Takes back both slides in one: 38 + 80 = 118 inwards. Without both of them before it, the
    // arms would end too close together.
    Spread(-(readySpread + useSpread), moveTime, {});
    OnPut();
}

void SperateTool::Turn(float leftAngle, float rightAngle) {
    tween::LocalRotate(left, leftAngle, moveTime);
    tween::LocalRotate(right, rightAngle, moveTime);
}

void SperateTool::Spread(float distance, float duration, Callback callBack) {
    tween::AnchorMoveX(left, -distance, duration).Relative();
    Tween slide = tween::AnchorMoveX(right, distance, duration).Relative();
    // Both arms take the same time, so the right one alone reports the end. An empty callback, as
    // from OnReset, is not attached.
    if (callBack) slide.OnComplete(this, std::move(callBack));
}

}  // namespace quillabo
