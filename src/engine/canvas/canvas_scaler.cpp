/*
 * Finds how many screen pixels a reference pixel takes by fitting the design screen into the real
 * one.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
}

float CanvasScaler::scaleFactor() const {
    Vec2 fit = world().screenSize() / designScreen;
    // On a screen twice as wide and three times as high as the design this is 2; taking 3 would
    // push the sides out of view.
    return std::min(fit.x, fit.y);
}

}  // namespace quillabo
