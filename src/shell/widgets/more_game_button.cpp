/*
 * Opens the configured address on a click and can bring the button in after a delay. The object
 * must have a `Button`.
 */
#include "shell/widgets/more_game_button.h"

#include "core/util/util.h"
#include "engine/canvas/button.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "shell/widgets/ui_effect.h"

namespace quillabo {

QUILLABO_COMPONENT(MoreGameButton);

void MoreGameButton::Describe(Description& d) {
    d.Field("androidUrl", &MoreGameButton::androidUrl);
    d.Field("autoShow", &MoreGameButton::autoShow);
    d.Field("showDelay", &MoreGameButton::showDelay);
}

void MoreGameButton::Start() {
    Require<Button>()->onClick.Add(this, &MoreGameButton::OnClick);
    // The `UIEffect` is looked up only when the delay is over, so a button without `autoShow`
    // needs none.
    if (autoShow) Run(Util::DelayCall(showDelay, [this] { Require<UIEffect>()->show(); }));
}

void MoreGameButton::OnClick() {
    world().Get<Device>().OpenUrl(androidUrl);
}

}  // namespace quillabo
