// The game's yes-or-no question.
//
//     ConfirmPopUpController::CreateAlert(world())->Show("Delete it?", this, [this](bool yes) { ... });
#pragma once

#include "shell/popups/dialog.h"

namespace quillabo {

class ConfirmPopUpController : public QuestionDialog {
public:
    struct Aid {
        static void Describe(Description& d);

        std::string question;
        Ref<Object> picture;
        std::string voice;
    };

    static void Describe(Description& d);

    /// The one that was made last; null once any has been destroyed.
    static Ref<ConfirmPopUpController> instance(World& world);
    static Ref<ConfirmPopUpController> CreateAlert(World& world);
    static Ref<ConfirmPopUpController> CreateRestart(World& world);

    /// The players cannot read, so each question is also shown as a picture and spoken.
    std::vector<Aid> aids;

    void Show(const std::string& info, Owner asker = nullptr, Answer callBack = {});

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace quillabo
