// The tools of the tray that take paint away. Both pass over painters that have no canvas yet.
#pragma once

#include "shell/tools/pen_tool.h"

namespace quillabo {

class ParticleSystem;

/// Turns its painters into erasers for as long as it is dragged.
class ScribbleCleanTool : public CheckedPenTool {
public:
    static void Describe(Description& d);

    std::vector<Ref<RenderTexturePainter>> painterCanvas;
    Ref<ParticleSystem> draggingParticle;

protected:
    void OnDisable() override;
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;
    void OnDragToolTweenOver(Ref<CanvasDrag> drag) override;
};

/// Draws on painters that are erasers by their own settings.
class EarserTool : public BaseTool {
public:
    static void Describe(Description& d);

    std::vector<Ref<RenderTexturePainter>> painterCanvas;
    Ref<ParticleSystem> dragingParticle;

protected:
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;
    void OnDragToolTweenOver(Ref<CanvasDrag> drag) override;
};

}  // namespace quillabo
