// A dialog that praises the child. A tap anywhere on the screen counts as yes.
#pragma once

#include "shell/popups/dialog.h"

namespace quillabo {

class CongratulationPopUpController final : public QuestionDialog {
public:
    static void Describe(Description& d);
    static Ref<CongratulationPopUpController> instance(World& world);
    static Ref<CongratulationPopUpController> Create(World& world);

    /// An empty text keeps the template's.
    void Show(const std::string& info, Owner asker = nullptr, Answer callBack = {});
    void OnClickScreen() { OnClickYES(); }

private:
    void Awake() override;
    /// For a scene that holds the dialog itself.
    void ShowAsItIs() { Show(""); }
};

}  // namespace quillabo
