// An icon of a tool bar. It reports a click; or, if it has a toggle, each time that is switched on.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class Toggle;

class ToolIconButton : public Component, public IPointerClickHandler {
public:
    static void Describe(Description& d);

    Event<> onClickEvent;

    void OnPointerClick(PointerEventData&) override;

private:
    void Start() override;
    void OnToggle(bool flag);

    Ref<Toggle> m_tg;
    bool m_tg_default = false;
};

}  // namespace quillabo
