/*
 * Holds the dragged object inside the zone's bounds, if there is one, and raises `onDragMove` when
 * it has moved far enough since the previous drag step.
 */
#include "interaction/spritetools/sprite_drag_tool.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteDragTool);

void SpriteDragTool::Describe(Description& d) {
    DescribePlainTool(d);
    d.Field("dragZone", &SpriteDragTool::dragZone);
    d.Field("moveDistance", &SpriteDragTool::moveDistance);
    d.Field("hoverSoundPath", &SpriteDragTool::hoverSoundPath);
    d.Field("onDragMove", &SpriteDragTool::onDragMove);
}

void SpriteDragTool::OnBeginDragAction() {
    SpriteTool::OnBeginDragAction();
    // Without this the first step would be measured from where the last drag ended.
    m_dragPos = m_drag->dragTarget->position();
}

void SpriteDragTool::OnDragAction() {
    Object& tool = *m_drag->dragTarget;
    if (dragZone) {
        Rect zone = dragZone->bounds();
        tool.setPosition({glm::clamp(Vec2(tool.position()), zone.min(), zone.max()), tool.position().z});
    }
    // Measured after the clamp, so pushing against the zone's edge is no move. Steps of 0.01 do
    // not add up to one either.
    Vec2 before = std::exchange(m_dragPos, Vec2(tool.position()));
    if (glm::distance(before, m_dragPos) > moveDistance) onDragMove.Raise();
}

void SpriteDragTool::StopFeedback() {
    SpriteTool::StopFeedback();
    StopChannel(hoverSoundPath);
}

}  // namespace quillabo
