/*
 * Tests the target's position after each drag step: an allowed one is remembered in m_dragPos, and
 * a refused one is replaced by the last one remembered. The begin event must come first, as it
 * stores the place to return to.
 */
#include "interaction/touch/sprite_drag_zone.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteDragZone);

void SpriteDragZone::Describe(Description& d) {
    d.Field("dragZoneRayCastMask", &SpriteDragZone::dragZoneRayCastMask);
    d.Field("dragZone", &SpriteDragZone::dragZone);
}

void SpriteDragZone::Start() {
    auto drag = Require<SpriteDrag>();
    drag->OnBeginDragAction.Add(this, &SpriteDragZone::OnBeginDragAction);
    drag->OnDragAction.Add(this, &SpriteDragZone::OnDragAction);
}

void SpriteDragZone::OnBeginDragAction(Ref<SpriteDrag> drag) {
    m_dragPos = drag->dragTarget->position();
}

void SpriteDragZone::OnDragAction(Ref<SpriteDrag> drag) {
    if (!dragZone) return;
    if (!Allows(drag->dragTarget->position())) drag->dragTarget->setPosition(m_dragPos);
    m_dragPos = drag->dragTarget->position();
}

bool SpriteDragZone::Allows(Vec2 point) const {
    // An inactive zone or one on a layer outside the mask refuses each point, which holds the
    // target still.
    return dragZone->activeAndEnabled() && dragZoneRayCastMask.Contains(dragZone->object().layer) &&
           dragZone->Contains(point);
}

}  // namespace quillabo
