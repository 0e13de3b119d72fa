/*
 * Raises one event from either of two sources, and Start settles which: the toggle's changes if
 * the object has one, or else the pointer's click.
 */
#include "shell/widgets/tool_icon_button.h"

#include "engine/canvas/toggle.h"

namespace quillabo {

QUILLABO_COMPONENT(ToolIconButton);

void ToolIconButton::Describe(Description& d) {
    d.Field("onClickEvent", &ToolIconButton::onClickEvent);
}

void ToolIconButton::Start() {
    m_tg = Get<Toggle>();
    if (!m_tg) return;
    m_tg_default = m_tg->isOn();
    m_tg->onValueChanged.Add(this, &ToolIconButton::OnToggle);
}

void ToolIconButton::OnPointerClick(PointerEventData&) {
    // With a toggle the click is left to OnToggle, or one press could be reported twice.
    if (!m_tg) onClickEvent.Raise();
}

void ToolIconButton::OnToggle(bool flag) {
    // Stores the new state before raising, and lets only a turn from off to on through.
    bool wasOn = std::exchange(m_tg_default, flag);
    if (flag && !wasOn) onClickEvent.Raise();
}

}  // namespace quillabo
