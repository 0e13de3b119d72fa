/*
 * Records the decision to rate and passes it to the platform's SDK, either from the first popup or
 * after a second question. That question is opened from onCloseEvent, once the first popup has
 * closed.
 */
#include "shell/popups/rate_us_pop_up.h"

#include "bridge/plugin/plugin_manager.h"
#include "core/progress/progress_store.h"
#include "shell/popups/confirm_pop_up_controller.h"

namespace quillabo {
namespace {

void Rate(World& world) {
    ProgressStore::instance(world).SaveRateused();
    PluginManager::Instance(world).internalSDk().rateUs();
}

void AskAgain(World& world) {
    auto question = BasePopUp::Show<ConfirmPopUpController>(world, "ReteUsSecondPopUp");
    // The callback captures the world alone, because the popup that asked first has closed before
    // the answer comes.
    question->Show("Your suggestion and comments will be taken into consideration for our next app.", question,
                   [&world](bool yes) { yes ? Rate(world) : ProgressStore::instance(world).ResetLvCompleteCount(); });
}

}  // namespace

QUILLABO_COMPONENT(RateUsPopUp);

void RateUsPopUp::Describe(Description& d) {
    BasePopUp::Describe(d);
    d.Method("OnClickRateUs", &RateUsPopUp::OnClickRateUs);
    d.Method("OnClickWhy", &RateUsPopUp::OnClickWhy);
}

void RateUsPopUp::OnClickRateUs() {
    if (enabled()) Rate(world());
}

void RateUsPopUp::OnClickWhy() {
    if (closing()) return;
    // Added before Close, so that the event cannot be missed. The check above keeps a second tap
    // from adding a second question.
    onCloseEvent.Add(this, [this] { AskAgain(world()); });
    Close();
}

}  // namespace quillabo
