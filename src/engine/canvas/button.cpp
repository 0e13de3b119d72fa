/*
 * Describes a button as a Selectable with a click event added.
 */
#include "engine/canvas/button.h"

namespace quillabo {

QUILLABO_COMPONENT(Button);

void Button::Describe(Description& d) {
    Selectable::Describe(d);
    d.Field("onClick", &Button::onClick);
}

}  // namespace quillabo
