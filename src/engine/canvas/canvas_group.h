// Fades its object and all below it as one, and can shut them off from the pointer.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class CanvasGroup final : public Component, public ICanvasRaycastFilter {
public:
    static void Describe(Description& d);

    float alpha = 1;
    /// When off, its buttons and toggles do nothing, but still stop the pointer.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRaycasts = true;

    bool IsRaycastLocationValid(Vec2) const override { return blocksRaycasts; }
};

}  // namespace quillabo
