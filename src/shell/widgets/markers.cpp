/*
 * Registers three marker components, of which only `HiddenContent` describes a field for scenes to
 * fill.
 */
#include "shell/widgets/markers.h"

#include "engine/scene/description.h"

namespace quillabo {

QUILLABO_COMPONENT(IconManager);
QUILLABO_COMPONENT(ScrollEnhance);
QUILLABO_COMPONENT(HiddenContent);

void HiddenContent::Describe(Description& d) {
    d.Field("hiddenContent", &HiddenContent::hiddenContent);
}

}  // namespace quillabo
