/*
 * Shows a fill with its percentage and one of three faces, on a panel that pops in and shrinks
 * away. The label is rewritten from the fill while a step runs, so the two agree at each update.
 * Showing and hiding touch only the scales and the panel's active state; the fill keeps its value
 * until it is reset or stepped.
 */
#include "shell/widgets/step_progress_indicator.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float nearlyDone = 0.8f, tolerance = 0.01f;
constexpr float popTime = 0.2f, shrinkTime = 0.3f, stepTime = 0.5f;

// Stops the part's earlier tween first, so that a pop-in and a shrink don't pull at the same scale
// together.
Tween Resize(Ref<Object> part, float scale, float seconds, Ease ease) {
    tween::Kill(part);
    return tween::Scale(part, scale, seconds).SetEase(ease);
}

}  // namespace

QUILLABO_COMPONENT(StepProgressIndicator);

void StepProgressIndicator::Describe(Description& d) {
    using Self = StepProgressIndicator;
    d.Field("doneMark", &Self::doneMark);
    d.Field("background", &Self::background);
    d.Field("progress", &Self::progress);
    d.Field("text", &Self::text);
    d.Field("smile1", &Self::smile1);
    d.Field("smile2", &Self::smile2);
    d.Field("smile3", &Self::smile3);
    d.Method("ResetProgress", &Self::ResetProgress);
    d.Method("ShowProgress", &Self::ShowProgress);
    d.Method("HideProgress", &Self::HideAlone);
    d.Method("SetProgressTo", &Self::StepTo);
}

void StepProgressIndicator::ResetProgress() {
    // A step still running would write its own fill over the zero.
    tween::Kill(progress);
    progress->setFillAmount(0);
    ShowPercentage();
    ShowFace(smile1);
}

void StepProgressIndicator::ShowProgress() {
    // A second call while the bar is shown must not start the pop again from zero.
    if (std::exchange(m_isShow, true)) return;
    Resize(doneMark, 1, popTime, Ease::OutBack);
    background->SetActive(true);
    background->object().setLocalScale(Vec3(0));
    Resize(background, 1, popTime, Ease::OutBack);
}

void StepProgressIndicator::HideProgress(std::function<void()> callback) {
    m_isShow = false;
    Resize(doneMark, 0, popTime, Ease::InBack);
    // Shrinks from full size, even if the pop-in was cut short halfway.
    background->object().setLocalScale(Vec3(1));
    Resize(background, 0, shrinkTime, Ease::InBack).OnComplete([panel = background, callback] {
        panel->SetActive(false);
        if (callback) callback();
    });
}

void StepProgressIndicator::SetProgressTo(float f_to, float dt) {
    tween::Fill(progress, f_to, dt).OnUpdate(this, [this, f_to] {
        ShowPercentage();
        // The goal is tested and not the fill, so the face changes with the step's first update. A
        // goal of 0.805 counts as 0.8, one of 0.85 changes no face.
        if (std::abs(f_to - nearlyDone) <= tolerance) ShowFace(smile2);
        if (std::abs(f_to - 1) <= tolerance) ShowFace(smile3);
    });
}

void StepProgressIndicator::StepTo(float fill) {
    SetProgressTo(fill, stepTime);
}

void StepProgressIndicator::ShowFace(Ref<Image> face) {
    // With null no face matches and all three go off, which is how Awake uses it.
    for (Ref<Image> smile : {smile1, smile2, smile3}) smile->SetActive(smile == face);
}

void StepProgressIndicator::ShowPercentage() {
    // The cast cuts the fraction off: a fill of 0.456 reads 45%.
    text->setText(fmt::format("{}%", static_cast<int>(progress->fillAmount() * 100)));
}

}  // namespace quillabo
