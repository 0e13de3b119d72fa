// The map's top bar: the home button and the sound switch.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Toggle;

class MapUIController : public Component {
public:
    static void Describe(Description& d);
    static Ref<MapUIController> Instance(World& world);

    /// On means that the sound is off.
    Ref<Toggle> btnSound;
    Ref<Object> btnHome;

    Routine ShowUI();
    Routine HideUI();
    void OnAudioChange(bool muted);

private:
    void Awake() override;
};

}  // namespace quillabo
