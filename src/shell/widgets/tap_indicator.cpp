/*
 * Only registers the component and the two references that a scene fills in; it runs no code of
 * its own.
 */
#include "shell/widgets/tap_indicator.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(TapIndicator);

void TapIndicator::Describe(Description& d) {
    d.Field("area", &TapIndicator::area);
    d.Field("finger", &TapIndicator::finger);
}

}  // namespace quillabo
