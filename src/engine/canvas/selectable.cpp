/*
 * Lets a click through to OnPressed only while the component is enabled, its own flag is set, and
 * no enabled canvas group on its object or further up the chain of parents forbids it.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"

namespace quillabo {

void Selectable::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
    d.Field("interactable", &Selectable::interactable);
}

bool Selectable::IsInteractable() const {
    for (Ref<Object> above = object(); above; above = above->parent())
        if (auto group = above->Get<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
    return interactable && enabled();
}

void Selectable::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnPressed();
}

}  // namespace quillabo
