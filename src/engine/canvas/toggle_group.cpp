/*
 * Finds the first toggle that is on, and switches the others off through setIsOn, so that they
 * show the change and raise their events. The chosen one must already be on; null entries are
 * skipped.
 */
#include "engine/canvas/toggle_group.h"

#include "engine/canvas/toggle.h"

namespace quillabo {

QUILLABO_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Description& d) {
    d.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    auto found = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); });
    return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // By index, since a listener may change who belongs.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* toggle = toggles[i].get(); toggle && toggle != &chosen) toggle->setIsOn(false);
}

}  // namespace quillabo
