/*
 * Feeds the work point of a dragged tool to a set of painters, and ends their strokes when the
 * drag ends. ScribbleCleanTool also lends them its pen, switches them to erasing for the length of
 * the drag and has the stroke checked; EarserTool leaves their mode alone. In both, the particles
 * start with the drag and stop only when the tool is back from its glide.
 */
#include "shell/tools/eraser_tools.h"

#include <ranges>

#include "engine/particles/particle_system.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/scribble_tool.h"

namespace quillabo {
namespace {

// The view refers to the vector and tests each painter as the loop reaches it, so use it at once
// and do not store it.
auto WithCanvas(const std::vector<Ref<RenderTexturePainter>>& painters) {
    return painters | std::views::filter([](const auto& painter) { return painter && painter->isInited(); });
}

}  // namespace

QUILLABO_COMPONENT(ScribbleCleanTool);
QUILLABO_COMPONENT(EarserTool);

void ScribbleCleanTool::Describe(Description& d) {
    CheckedPenTool::Describe(d);
    d.Field("painterCanvas", &ScribbleCleanTool::painterCanvas);
    d.Field("draggingParticle", &ScribbleCleanTool::draggingParticle);
}

void ScribbleCleanTool::OnDisable() {
    // Being disabled in mid-drag would otherwise leave the painters in erase mode. No pointer
    // event exists here, hence the null, and it may run with no stroke under way.
    if (m_drag) OnDragToolEnd(m_drag, nullptr);
    BaseTool::OnDisable();
}

void ScribbleCleanTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    if (draggingParticle) draggingParticle->Play();
    for (auto painter : WithCanvas(painterCanvas)) {
        LendPen(*painter);
        // Undone in OnDragToolEnd; the two must stay paired, or the painter goes on erasing for
        // other tools.
        painter->setIsErase(true);
    }
    ScribbleTool::DisableCurrentScribbleTool(world());
}

void ScribbleCleanTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    for (auto painter : WithCanvas(painterCanvas)) painter->Drawing(WorkPoint());
    CheckStroke(WorkPoint());
}

void ScribbleCleanTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    for (auto painter : WithCanvas(painterCanvas)) {
        // The stroke is closed while the painter still erases, and only then is the mode put back.
        painter->EndDraw();
        painter->setIsErase(false);
    }
    EndCheckedStroke();
}

void ScribbleCleanTool::OnDragToolTweenOver(Ref<CanvasDrag> drag) {
    BaseTool::OnDragToolTweenOver(drag);
    if (draggingParticle) draggingParticle->Stop();
}

// ---- EarserTool

void EarserTool::Describe(Description& d) {
    BaseTool::Describe(d);
    d.Field("painterCanvas", &EarserTool::painterCanvas);
    d.Field("dragingParticle", &EarserTool::dragingParticle);
}

void EarserTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    if (dragingParticle) dragingParticle->Play();
}

void EarserTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    // No mode is set here, so whether this paints or erases depends on each painter's settings.
    for (auto painter : WithCanvas(painterCanvas)) painter->Drawing(WorkPoint());
}

void EarserTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    for (auto painter : WithCanvas(painterCanvas)) painter->EndDraw();
}

void EarserTool::OnDragToolTweenOver(Ref<CanvasDrag> drag) {
    BaseTool::OnDragToolTweenOver(drag);
    if (dragingParticle) dragingParticle->Stop();
}

}  // namespace quillabo
