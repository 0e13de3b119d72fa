/*
 * Replaces the paint on one or two surfaces, stroke by stroke. The start of a drag turns each
 * surface into an eraser and lays a sheet with the new picture over it; each move then draws at
 * the same point on both. At the end FixCoats stamps the sheet onto its surface and destroys it.
 * The pairs in m_coats last from the start of a stroke to that call, which also comes on disabling
 * and before a new stroke.
 */
#include "shell/tools/makeup_tool.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/scribble_tool.h"

namespace quillabo {
namespace {

/// The old paint is erased by a smaller brush than the new is laid with, so no gap shows between them.
constexpr float eraserShare = 0.9f;
constexpr PropertyId cutoffId = "_Cutoff";
constexpr float hardEdge = 0.99f;
constexpr Vec3 justInFront{0, 0, -0.0001f};

}  // namespace

QUILLABO_COMPONENT(MakeupTool);

void MakeupTool::Describe(Description& d) {
    PenTool::Describe(d);
    d.Field("painterCanvas", &MakeupTool::painterCanvas);
    d.Field("sourceTex", &MakeupTool::sourceTex);
    d.Field("sourceTexPath", &MakeupTool::sourceTexPath);
    d.Field("painterCanvas2", &MakeupTool::painterCanvas2);
    d.Field("sourceTex2", &MakeupTool::sourceTex2);
    d.Field("sourceTexPath2", &MakeupTool::sourceTexPath2);
}

void MakeupTool::OnDisable() {
    BaseTool::OnDisable();
    // A stroke cut off by disabling is kept as well: its sheets are stamped down as at a normal
    // end.
    FixCoats();
}

void MakeupTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    // Must precede the next line: a pen is found only through currentTool, so once this tool
    // stands there the pen would not be put away.
    ScribbleTool::DisableCurrentScribbleTool(world());
    currentTool(world()) = this;
    FixCoats();  // Of a drag that was dropped without an end.
    PrepareSurface(*painterCanvas, PictureOf(sourceTex, sourceTexPath));
    if (painterCanvas2) PrepareSurface(*painterCanvas2, PictureOf(sourceTex2, sourceTexPath2));
    CreateTempPainter();
}

void MakeupTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    for (auto [surface, temp] : m_coats) {
        surface->Drawing(WorkPoint());
        temp->Drawing(WorkPoint());
    }
}

void MakeupTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    FixCoats();
}

void MakeupTool::PrepareSurface(RenderTexturePainter& surface, std::shared_ptr<Texture> picture) const {
    if (picture) surface.setSourceTexture(std::move(picture));
    surface.Init();
    surface.penColor = Color::white;
    surface.setCanvasColor(Color::white);
    surface.setIsErase(true);
    LendPen(surface);
    // LendPen has just set brushScale back to penScale, so the factor does not build up. With a
    // penScale of 1 each stroke erases at 0.9, not at 0.81 from the second on.
    surface.brushScale *= eraserShare;
    surface.penMat()->SetFloat(cutoffId, hardEdge);
}

void MakeupTool::CreateTempPainter() {
    AddCoat(painterCanvas, PictureOf(sourceTex, sourceTexPath));
    if (painterCanvas2) AddCoat(painterCanvas2, PictureOf(sourceTex2, sourceTexPath2));
}

void MakeupTool::AddCoat(Ref<RenderTexturePainter> surface, std::shared_ptr<Texture> picture) {
    const Object& under = surface->object();
    Ref<Object> sheet = world().Create("temp paint canvas", under.parent());
    sheet->setLocalPosition(under.localPosition() + justInFront);
    sheet->setLocalEulerAngles(under.localEulerAngles());
    sheet->setLocalScale(under.localScale());

    auto temp = sheet->Add<RenderTexturePainter>();
    temp->setSortingLayerName(surface->sortingLayerName());
    temp->setSortingOrder(surface->sortingOrder());
    temp->useSourceTexSize = false;
    temp->setCanvasWidth(surface->canvasWidth());
    temp->setCanvasHeight(surface->canvasHeight());
    temp->paintShader = surface->paintShader;
    temp->scribbleShader = surface->scribbleShader;
    temp->setMaskTexture(surface->maskTexture());
    temp->setSourceTexture(std::move(picture));
    // PrepareSurface has already given the surface the tool's stamp, if there is one, so both draw
    // with the same shape. LendPen then gives the sheet the full penScale.
    temp->penTex = surface->penTex;
    LendPen(*temp);
    temp->Init();
    temp->penMat()->SetFloat(cutoffId, hardEdge);
    temp->Require<MeshRenderer>()->mesh = surface->Require<MeshRenderer>()->mesh;
    m_coats.push_back({surface, temp});
}

void MakeupTool::FixCoats() {
    // The list is emptied before the work, so a second call, as when OnDisable follows the end of
    // a drag, finds nothing to stamp twice.
    for (auto [surface, temp] : std::exchange(m_coats, {})) {
        Ref<Camera> camera = Camera::Main(world());
        if (!surface || !temp || !camera) continue;  // The scene is going.
        surface->setIsErase(false);
        // The material drops what is not painted, so only the stroke replaces what was there.
        if (temp->isInited()) temp->canvasMat()->setBlend({BlendFactor::One, BlendFactor::Zero});
        surface->ClickDraw(camera->WorldToScreen(temp->position()), camera, temp->renderTexture(), 1,
                           temp->canvasMat());
        surface->EndDraw();
        // Only now, since the stamp above reads the sheet's texture and material.
        temp->Dispose();
        temp->object().Destroy();
    }
}

}  // namespace quillabo
