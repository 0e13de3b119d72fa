/*
 * Copies the canvas's local scale at the start, times pixelsPerUnit; later changes to the canvas
 * are not followed.
 */
#include "core/util/native2d_layer_scaler.h"

namespace quillabo {

QUILLABO_COMPONENT(Native2DLayerScaler);

void Native2DLayerScaler::Describe(Description& d) {
    d.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

void Native2DLayerScaler::Start() {
    if (referenceCanvas) object().setLocalScale(referenceCanvas->localScale() * pixelsPerUnit);
}

}  // namespace quillabo
