// A yes-or-no alert whose template may bring its own text.
#pragma once

#include "shell/popups/dialog.h"

namespace quillabo {

class AlertPopUpController : public QuestionDialog {
public:
    static Ref<AlertPopUpController> instance(World& world);
    static Ref<AlertPopUpController> Create(World& world);

    /// An empty text keeps the template's.
    void Show(const std::string& info, Owner asker = nullptr, Answer callBack = {});

private:
    void Awake() override;
};

}  // namespace quillabo
