// Shows its children only within its rectangle, and lets the pointer reach them only there.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class Mask final : public Component, public ICanvasRaycastFilter {
public:
    static void Describe(Description& d);

    /// Cuts to the outline of the graphic on this object, which costs more to draw than an upright rectangle does.
    bool shaped = false;
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace quillabo
