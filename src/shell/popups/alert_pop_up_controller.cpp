/*
 * Makes an alert from its template under the canvas and puts the question through
 * QuestionDialog::Ask. Awake overwrites the world's current alert, so instance refers to the one
 * that woke last.
 */
#include "shell/popups/alert_pop_up_controller.h"

#include "engine/canvas/text.h"
#include "engine/scene/singleton.h"

namespace quillabo {

QUILLABO_COMPONENT(AlertPopUpController);

Ref<AlertPopUpController> AlertPopUpController::instance(World& world) {
    return Current<AlertPopUpController>(world);
}

Ref<AlertPopUpController> AlertPopUpController::Create(World& world) {
    return Make<AlertPopUpController>(world, "AlertPopUp", world.Find("Canvas"));
}

void AlertPopUpController::Awake() {
    Current<AlertPopUpController>(world()) = this;
    QuestionDialog::Awake();
}

void AlertPopUpController::Show(const std::string& info, Owner asker, Answer callBack) {
    if (!info.empty()) txtInfo->setText(info);
    Ask(asker, std::move(callBack));
}

}  // namespace quillabo
