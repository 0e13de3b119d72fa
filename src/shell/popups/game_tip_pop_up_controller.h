// A tip with one button, which closes it.
#pragma once

#include "shell/popups/dialog.h"

namespace quillabo {

class GameTipPopUpController : public Dialog {
public:
    static void Describe(Description& d);
    static Ref<GameTipPopUpController> instance(World& world);
    static Ref<GameTipPopUpController> CreateAlert(World& world);

    Ref<Text> word;
    /// Raised when it has gone.
    Event<> OnCallBack;

    void Show(const std::string& tip, Owner asker = nullptr, std::function<void()> callBack = {});
    void OnClickClose();
    void Close();

private:
    void Awake() override;
};

}  // namespace quillabo
