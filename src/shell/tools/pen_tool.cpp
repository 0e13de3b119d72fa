/*
 * Gives tools their shared handling of pens: lending a stamp and scale to a painter, finding a
 * picture, and measuring a stroke against a completion rate.
 */
#include "shell/tools/pen_tool.h"

#include "engine/scene/world.h"
#include "shell/pages/game_page_manager.h"

namespace quillabo {

void PenTool::Describe(Description& d) {
    BaseTool::Describe(d);
    d.Field("penTex", &PenTool::penTex);
    d.Field("penScale", &PenTool::penScale);
}

void PenTool::LendPen(RenderTexturePainter& painter) const {
    painter.brushScale = penScale;
    if (penTex) painter.penTex = penTex;
}

std::shared_ptr<Texture> PenTool::PictureOf(std::shared_ptr<Texture> texture, std::string_view path) const {
    Ref<GamePageManager> page = GamePageManager::gamePageInstance(world());
    // Also the way out when there is neither texture nor page; the result is then null.
    if (texture || !page) return texture;
    auto loaded = page->loadedTexture2D.find(path);
    return loaded == page->loadedTexture2D.end() ? nullptr : loaded->second;
}

void CheckedPenTool::Describe(Description& d) {
    PenTool::Describe(d);
    d.Field("check", &CheckedPenTool::check);
    d.Field("completeRate", &CheckedPenTool::completeRate);
    d.Field("OnCheckComplete", &CheckedPenTool::OnCheckComplete);
}

void CheckedPenTool::CheckStroke(Vec2 screenPos) {
    if (!check) return;
    check->Drawing(screenPos);
    // The rate must be exceeded: progress equal to it raises nothing. The flag is set only once
    // that test has passed, and no further event comes until it is cleared.
    if (check->Progress() > completeRate && !std::exchange(m_SendComplete, true)) OnCheckComplete.Raise();
}

void CheckedPenTool::EndCheckedStroke() {
    if (check) check->EndDraw();
}

}  // namespace quillabo
