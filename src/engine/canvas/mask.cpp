/*
 * Lets the pointer through to the masked children by the rectangle alone, even when `shaped` is
 * set.
 */
#include "engine/canvas/mask.h"

#include "engine/canvas/rect_transform.h"

namespace quillabo {

QUILLABO_COMPONENT(Mask);

void Mask::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
    d.Field("shaped", &Mask::shaped);
    d.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint) const {
    auto window = Require<RectTransform>();
    // The point is tested in world space, so a turned or scaled window is respected.
    return window->ContainsWorldPoint(window->ScreenToWorld(screenPoint));
}

}  // namespace quillabo
