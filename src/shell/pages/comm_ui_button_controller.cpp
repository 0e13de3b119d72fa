/*
 * Turns button clicks into scene changes or popups: home asks for the loading screen at once, map
 * does so only after a yes, and share just opens its popup.
 */
#include "shell/pages/comm_ui_button_controller.h"

#include "shell/loading/loading.h"
#include "shell/popups/base_pop_up.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/popups/share_pop_up.h"

namespace quillabo {
namespace {

constexpr float leaveDelay = 1;

}  // namespace

QUILLABO_COMPONENT(CommUIButtonController);

void CommUIButtonController::Describe(Description& d) {
    d.Method("OnClickHomeButton", &CommUIButtonController::OnClickHomeButton);
    d.Method("OnClickMapButton", &CommUIButtonController::OnClickMapButton);
    d.Method("OnClickShareButton", &CommUIButtonController::OnClickShareButton);
}

void CommUIButtonController::OnClickHomeButton() {
    // A second tap starts nothing new, since Create then returns the screen that is already up.
    Loading::Create(world(), "HomePage", leaveDelay);
}

void CommUIButtonController::OnClickMapButton() {
    ConfirmPopUpController::CreateAlert(world())->Show("Back to map?", this, [this](bool yes) {
        if (yes) Loading::Create(world(), "MapPage", leaveDelay);
    });
}

void CommUIButtonController::OnClickShareButton() {
    BasePopUp::Show<SharePopUp>(world(), "SharePopUp");
}

}  // namespace quillabo
