/*
 * Describes a group by its alpha and the two switches that decide how it meets the pointer.
 */
#include "engine/canvas/canvas_group.h"

namespace quillabo {

QUILLABO_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Description& d) {
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace quillabo
