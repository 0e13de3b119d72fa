// The game's yes-or-no question.
//
//     ConfirmPopUpController::CreateAlert(world())->Show("Delete it?", this, [this](bool yes) { ... });
#pragma once

#include "shell/popups/dialog.h"

namespace quillabo {

class ConfirmPopUpController : public QuestionDialog {
public:
    static void Describe(Description& d);

    /// The one that was made last; null once any has been destroyed.
    static Ref<ConfirmPopUpController> instance(World& world);
    static Ref<ConfirmPopUpController> CreateAlert(World& world);
    static Ref<ConfirmPopUpController> CreateRestart(World& world);

    /// Its players cannot read: the child object that is named like the question is shown with it.
    Ref<Object> illustrations;

    void Show(const std::string& info, Owner asker = nullptr, Answer callBack = {});

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace quillabo
