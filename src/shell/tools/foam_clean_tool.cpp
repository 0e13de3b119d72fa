/*
 * Washes away foam around the probe at every move of the drag, asking each linked foam tool to
 * remove its own. The foam is counted before and after, which tells the subclass how much is left
 * and shows when the last of it goes. FoamCleanTool stops the water as the drag ends,
 * FoamCleanGroupTool once the tool has glided home.
 */
#include "shell/tools/foam_clean_tool.h"

#include "engine/particles/particle_system.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/tool_progress.h"

namespace quillabo {

QUILLABO_COMPONENT(FoamCleanTool);
QUILLABO_COMPONENT(FoamCleanGroupTool);

void BaseFoamCleanTool::Describe(Description& d) {
    BaseTool::Describe(d);
    d.Field("showerParticle", &BaseFoamCleanTool::showerParticle);
    d.Field("foamTools", &BaseFoamCleanTool::foamTools);
    d.Field("onCleanComplete", &BaseFoamCleanTool::onCleanComplete);
}

void BaseFoamCleanTool::OnDisable() {
    // A virtual call, so FoamCleanTool also hides its bar and stops its water here.
    if (m_drag) OnDragToolEnd(m_drag, nullptr);
    BaseTool::OnDisable();
}

void BaseFoamCleanTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    if (showerParticle) showerParticle->Play();
    // Deselects a current FoamTool; a FoamGroupTool stays selected.
    FoamTool::DisableCurrentFoamTool(world());
}

void BaseFoamCleanTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    int before = CountFoam();
    for (Ref<BaseFoamTool> tool : foamTools) tool->RemoveFoam(drag->probePosition(), drag->triggerRadius);
    int after = CountFoam();
    OnWashed(after);
    // Needs foam before the move, so completion is reported once: going from 2 to 0 raises the
    // event, the next move from 0 to 0 does not.
    if (before > 0 && after == 0) onCleanComplete.Raise();
}

int BaseFoamCleanTool::CountFoam() const {
    int count = 0;
    for (Ref<BaseFoamTool> tool : foamTools) count += tool->foamCount();
    return count;
}

void BaseFoamCleanTool::StopWater() {
    if (showerParticle) showerParticle->Stop();
}

// ---- FoamCleanTool

void FoamCleanTool::Describe(Description& d) {
    BaseFoamCleanTool::Describe(d);
    d.Field("showProgress", &FoamCleanTool::showProgress);
    d.Method("RefreshTotalFoamCount", &FoamCleanTool::RefreshTotalFoamCount);
    d.Method("RemoveAllFoam", &FoamCleanTool::RemoveAllFoam);
}

void FoamCleanTool::Start() {
    BaseTool::Start();
    RefreshTotalFoamCount();
}

void FoamCleanTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    if (showProgress) HideToolProgress(world());
    StopWater();
}

void FoamCleanTool::OnWashed(int foamLeft) {
    // A total of zero would make the share below a division by zero.
    if (!showProgress || _totalFoamCount == 0) return;
    // With 20 puffs at the last refresh and 5 left, the bar stands at 0.75.
    ShowToolProgress(world(), name(), 1 - static_cast<float>(foamLeft) / static_cast<float>(_totalFoamCount));
}

void FoamCleanTool::RemoveAllFoam() {
    // Goes through each tool's reset, so one with keepStatus holds on to its foam, and
    // onCleanComplete is not raised.
    for (Ref<BaseFoamTool> tool : foamTools) tool->ResetStatus();
}

// ---- FoamCleanGroupTool

void FoamCleanGroupTool::OnDragToolTweenOver(Ref<CanvasDrag> drag) {
    BaseTool::OnDragToolTweenOver(drag);
    StopWater();
}

}  // namespace quillabo
