/*
 * Wipes foam around the tool's probe while it is dragged, and ends the job once the foam tool
 * reports that all is clean. Completion has two stages: `Over` shuts the tool down at once, and
 * `onComplete` waits until the tool has returned.
 */
#include "interaction/spritetools/sprite_foam_clean_tool.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteFoamCleanTool);

void SpriteFoamCleanTool::Describe(Description& d) {
    DescribeJobTool(d);
    d.Field("used", &SpriteTool::usedSprite);
    d.Field("foamTool", &SpriteFoamCleanTool::foamTool);
    d.Field("triggerRadius", &SpriteFoamCleanTool::triggerRadius);
    d.Field("maxY", &SpriteFoamCleanTool::maxY);
    d.Field("onComplete", &SpriteFoamCleanTool::onComplete);
}

void SpriteFoamCleanTool::OnDragAction() {
    Vec3 at = m_drag->dragTarget->localPosition();
    // Capped before the probe is read, so foam is removed where the tool really is.
    m_drag->dragTarget->setLocalPosition({at.x, std::min(at.y, maxY), at.z});
    foamTool->RemoveFoam(m_drag->probePosition(), triggerRadius);
    if (foamTool->IsCleanOver()) Over();
}

void SpriteFoamCleanTool::Over() {
    m_isOver = true;
    if (auto collider = Get<Collider>()) collider->DestroyComponent();
    Show(tip, false);
    StopFeedback();
    StopWorking();
}

void SpriteFoamCleanTool::OnTweenBackAction() {
    if (m_isOver) onComplete.Raise();
    ShowDefaultSprite();
}

}  // namespace quillabo
