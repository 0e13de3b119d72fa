/*
 * Finds the overlay's skip button on waking and, when asked, pops it up after a second; its
 * raycastTarget is switched on only when the pop is complete.
 */
#include "shell/story/story_ui_controller.h"

#include "engine/canvas/image.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float skipDelay = 1, skipPopTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(StoryUIController);

void StoryUIController::Describe(Description& d) {
    BaseGameUIController::Describe(d);
    d.Method("ShowSkipBtn", &StoryUIController::ShowSkipBtn);
}

void StoryUIController::Awake() {
    BaseGameUIController::Awake();
    btnSkip = Find("Right_Top_Anchor/btnSkip");
}

void StoryUIController::ShowSkipBtn() {
    // The callback holds its own copy of the button's handle.
    tween::Scale(btnSkip, 1, skipPopTime).SetDelay(skipDelay).SetEase(Ease::OutBack).OnComplete([button = btnSkip] {
        button->Require<Image>()->raycastTarget = true;
    });
}

}  // namespace quillabo
