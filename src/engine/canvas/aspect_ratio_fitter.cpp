/*
 * Resizes a rectangle to a fixed ratio of width to height, measured from its parent or from one of
 * its own sides.
 */
#include "engine/canvas/aspect_ratio_fitter.h"

#include "engine/canvas/rect_transform.h"

namespace quillabo {

QUILLABO_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::Describe(Description& d) {
    LayoutController::Describe(d);
    d.Field("aspectMode", &AspectRatioFitter::aspectMode);
    d.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

bool AspectRatioFitter::Arrange() {
    if (aspectRatio <= 0) return false;
    auto rect = Require<RectTransform>();
    // Dividing by (ratio, 1) turns each side into the height that goes with it. For ratio 2 in a
    // parent of 300 by 100 these are 150 and 100: the smaller gives 200 by 100, which fits inside,
    // and the larger 300 by 150, which covers it.
    Vec2 shape(aspectRatio, 1), own = rect->size() / shape, parent = rect->parentSize() / shape;
    switch (aspectMode) {
        case Mode::FitInParent: return Resize(shape * std::min(parent.x, parent.y));
        case Mode::EnvelopeParent: return Resize(shape * std::max(parent.x, parent.y));
        case Mode::WidthControlsHeight: return Resize(shape * own.x);
        case Mode::HeightControlsWidth: return Resize(shape * own.y);
    }
    return false;
}

}  // namespace quillabo
