/*
 * Makes the yes-or-no dialog from one of two templates and shows it with the picture and voice
 * that belong to its question. Awake records the dialog as the world's current one, which instance
 * returns. Show sets the text, hands the callback to Ask, and then looks for the same text among
 * the aids.
 */
#include "shell/popups/confirm_pop_up_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace quillabo {
namespace {

/// When the body has nearly arrived.
constexpr float voiceDelay = 0.9f;

}  // namespace

QUILLABO_COMPONENT(ConfirmPopUpController);

void ConfirmPopUpController::Aid::Describe(Description& d) {
    d.Field("question", &Aid::question);
    d.Field("picture", &Aid::picture);
    d.Field("voice", &Aid::voice);
}

void ConfirmPopUpController::Describe(Description& d) {
    QuestionDialog::Describe(d);
    d.Field("aids", &ConfirmPopUpController::aids);
}

Ref<ConfirmPopUpController> ConfirmPopUpController::instance(World& world) {
    return Current<ConfirmPopUpController>(world);
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateAlert(World& world) {
    auto dialog = Make<ConfirmPopUpController>(world, "ConfirmPopUp", world.Find("Canvas"));
    // Make gives null when the template is not packaged, hence the check.
    if (dialog) dialog->Require<Canvas>()->sortingLayer = SortingLayer::UI;
    return dialog;
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateRestart(World& world) {
    return Make<ConfirmPopUpController>(world, "RestartPopUp", world.Find("Canvas"));
}

void ConfirmPopUpController::Awake() {
    Current<ConfirmPopUpController>(world()) = this;
    QuestionDialog::Awake();
}

void ConfirmPopUpController::OnDestroy() {
    Current<ConfirmPopUpController>(world()) = nullptr;
}

void ConfirmPopUpController::Show(const std::string& info, Owner asker, Answer callBack) {
    txtInfo->setText(info);
    Ask(asker, std::move(callBack));
    for (const Aid& aid : aids) {
        // The whole text must match, so a reworded question needs its aid reworded too. The other
        // pictures are switched off, which also hides one left on by an earlier Show.
        const bool asked = aid.question == info;
        aid.picture->SetActive(asked);
        if (asked) AudioManager::Instance(world()).PlaySoundEffect(aid.voice, 1, voiceDelay);
    }
}

}  // namespace quillabo
