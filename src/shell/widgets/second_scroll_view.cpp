/*
 * Fades a dark mask in behind the panel and out again. Show and Hide look the mask up by name at
 * each call and do nothing without it; each stops the other's fade before it starts its own.
 */
#include "shell/widgets/second_scroll_view.h"

#include "engine/canvas/image.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float dimmedAlpha = 0.4f, dimTime = 0.3f, clearTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(SecondScrollView);

void SecondScrollView::Describe(Description& d) {
    d.Field("content", &SecondScrollView::content);
    d.Field("closeBtn", &SecondScrollView::closeBtn);
    d.Method("Show", &SecondScrollView::Show);
    d.Method("Hide", &SecondScrollView::Hide);
    d.Method("OnCloseClick", &SecondScrollView::OnCloseClick);
}

void SecondScrollView::Start() {
    if (closeBtn) closeBtn->SetActive(false);
}

Ref<Image> SecondScrollView::maskImage() const {
    Ref<Object> mask = object().TryFind("Mask");
    return mask ? mask->Get<Image>() : nullptr;
}

void SecondScrollView::Show(float delay) {
    Ref<Image> mask = maskImage();
    if (!mask) return;
    // A fade-out still running would switch the mask off at its end, in the middle of the new
    // showing.
    tween::Kill(mask);
    // Each showing starts from clear black. The mask is active during the delay too, though
    // nothing of it can be seen yet.
    mask->setColor({0, 0, 0, 0});
    mask->SetActive(true);
    tween::Fade(mask, dimmedAlpha, dimTime).SetDelay(delay);
}

void SecondScrollView::Hide() {
    Ref<Image> mask = maskImage();
    if (!mask) return;
    tween::Kill(mask);
    tween::Fade(mask, 0, clearTime).OnComplete([mask] { mask->SetActive(false); });
}

}  // namespace quillabo
