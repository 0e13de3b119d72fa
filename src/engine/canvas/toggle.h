// A switch that a click turns over. In a group, at most one is on.
#pragma once

#include "engine/canvas/selectable.h"

namespace quillabo {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    static void Describe(Description& d);

    /// Shown only while it is on, and only while it is off. Both are optional.
    Ref<Graphic> graphic, offGraphic;
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Raises `onValueChanged` if that is a change. The one that is on in a group that needs one stays on, and says so.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> group() const { return m_group; }
    void setGroup(Ref<ToggleGroup> group);

private:
    void OnEnable() override { ShowState(); }
    void OnPressed() override { setIsOn(!m_isOn); }
    void ShowState();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

}  // namespace quillabo
