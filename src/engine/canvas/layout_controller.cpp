/*
 * Enters enabled controllers for the world's layout passes and lets them resize their own
 * rectangle.
 */
#include "engine/canvas/layout_controller.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace quillabo {

void LayoutController::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
}

void LayoutController::OnEnable() {
    m_postLayoutDue = true;
    world().Get<Canvases>().Add(*this);
}

bool LayoutController::Resize(Vec2 size) const {
    constexpr float roundingError = 0.001f;
    auto rect = Require<RectTransform>();
    // Without this tolerance, rounding differences could count as changes and keep the repeated
    // layout passes going.
    if (glm::distance(size, rect->size()) < roundingError) return false;
    rect->setSize(size);
    return true;
}

}  // namespace quillabo
