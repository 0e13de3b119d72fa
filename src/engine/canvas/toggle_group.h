// Toggles of which at most one is on. A toggle joins by naming the group.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Toggle;

class ToggleGroup final : public Component {
public:
    static void Describe(Description& d);

    /// Whether the one that is on can be switched off. A group may start with none on either way.
    bool allowSwitchOff = false;

    /// The one that is on, or null.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace quillabo
