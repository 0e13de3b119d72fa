/*
 * Shows praise through the machinery of the question dialog. Awake records the dialog as the
 * world's current one, Show sets the text and passes the callback to Ask, and a tap on the screen
 * is answered as a yes.
 */
#include "shell/popups/congratulation_pop_up_controller.h"

#include "engine/canvas/text.h"
#include "engine/scene/singleton.h"

namespace quillabo {

QUILLABO_COMPONENT(CongratulationPopUpController);

void CongratulationPopUpController::Describe(Description& d) {
    using Self = CongratulationPopUpController;
    QuestionDialog::Describe(d);
    d.Field("OnCallBack", &Self::OnCallBack);
    // The scene's "Show" is bound to ShowAsItIs, which needs no arguments and keeps the template's
    // text.
    d.Method("Show", &Self::ShowAsItIs);
    d.Method("OnClickScreen", &Self::OnClickScreen);
}

Ref<CongratulationPopUpController> CongratulationPopUpController::instance(World& world) {
    return Current<CongratulationPopUpController>(world);
}

Ref<CongratulationPopUpController> CongratulationPopUpController::Create(World& world) {
    return Make<CongratulationPopUpController>(world, "CongratulationPopUp", world.Find("Canvas"));
}

void CongratulationPopUpController::Awake() {
    Current<CongratulationPopUpController>(world()) = this;
    QuestionDialog::Awake();
}

void CongratulationPopUpController::Show(const std::string& info, Owner asker, Answer callBack) {
    if (!info.empty()) txtInfo->setText(info);
    Ask(asker, std::move(callBack));
}

}  // namespace quillabo
