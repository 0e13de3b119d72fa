/*
 * Turns a click into a change of state: setIsOn settles with the group what the state becomes,
 * shows it through the two graphics, and then raises the event.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/toggle_group.h"

namespace quillabo {

QUILLABO_COMPONENT(Toggle);

void Toggle::Describe(Description& d) {
    Selectable::Describe(d);
    d.Field("graphic", &Toggle::graphic);
    d.Field("offGraphic", &Toggle::offGraphic);
    d.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    d.Property("group", &Toggle::group, &Toggle::setGroup);
    d.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setIsOn(bool on) {
    if (on == m_isOn) return;
    // Set before the group is asked: the others, when SwitchOffAllBut turns them off, must already
    // find this one on, or a group that needs one would turn them back on.
    m_isOn = on;
    if (m_group && m_group->enabled()) {
        if (!m_group->allowSwitchOff && !m_group->ActiveToggle()) m_isOn = true;
        if (m_isOn) m_group->SwitchOffAllBut(*this);
    }
    ShowState();
    onValueChanged.Raise(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    if (activeAndEnabled()) ShowState();
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    if (m_group) std::erase(m_group->toggles, Ref<Toggle>(this));
    m_group = group;
    if (m_group) m_group->toggles.push_back(this);
}

void Toggle::ShowState() {
    if (graphic) graphic->setEnabled(m_isOn);
    if (offGraphic) offGraphic->setEnabled(!m_isOn);
}

}  // namespace quillabo
