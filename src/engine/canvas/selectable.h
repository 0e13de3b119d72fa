// What buttons and toggles share. They are hit through the graphics on and below their object.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class Selectable : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    static void Describe(Description& d);

    bool interactable = true;
    /// It is enabled, and neither it nor a canvas group above it says no.
    bool IsInteractable() const;

private:
    virtual void OnPressed() = 0;

    /// Taking the press keeps it from whatever the control lies on.
    void OnPointerDown(PointerEventData&) final {}
    void OnPointerClick(PointerEventData&) final;
};

}  // namespace quillabo
