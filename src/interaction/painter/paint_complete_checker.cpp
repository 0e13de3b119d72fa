/*
 * Measures how much of a surface is painted by moving check points between a remaining and a
 * removed list as the brush passes over them; a reverse stroke moves them back. Progress is the
 * share no longer remaining, so the two lists together must keep the total taken at Reset.
 */
#include "interaction/painter/paint_complete_checker.h"

namespace quillabo {
namespace {

/// A point counts only well inside the stamp, where it looks painted.
constexpr float solidShare = 0.75f;

}  // namespace

QUILLABO_COMPONENT(PaintCompleteChecker);

void PaintCompleteChecker::Describe(Description& d) {
    d.Field("checkData", &PaintCompleteChecker::checkData);
    d.Field("canResetData", &PaintCompleteChecker::canResetData);
    d.Field("painter", &PaintCompleteChecker::m_painter);
    d.Field("brushScale", &PaintCompleteChecker::m_brushScale);
    d.Method("Reset", &PaintCompleteChecker::Reset);
}

void PaintCompleteChecker::Start() {
    if (!m_painter) m_painter = Get<RenderTexturePainter>();
    Reset();
}

void PaintCompleteChecker::Reset() {
    if (checkData) {
        m_totalCount = checkData->checkPoints.size();
        // A copy leaves checkData whole for the next Reset; without one, strokes take points out
        // of checkData itself.
        m_working = canResetData ? std::make_shared<ScribbleCheckData>(*checkData) : checkData;
        m_removePoints.clear();
        m_removePoints.reserve(m_totalCount);
    }
    RefreshBrush();
}

void PaintCompleteChecker::setBrushScale(float scale) {
    m_brushScale = scale;
    RefreshBrush();
}

void PaintCompleteChecker::RefreshBrush() {
    if (!m_painter || !m_painter->penTex) return;
    // Half the stamp in world units: a pen of 200 pixels at a combined scale of 0.5, with 100
    // pixels per unit, gives 0.5. The shorter side decides.
    Vec2 halfStamp = m_brushScale * m_painter->brushScale * m_painter->penTex->size() / (2 * pixelsPerUnit);
    m_brushRadius = std::min(halfStamp.x, halfStamp.y);
}

float PaintCompleteChecker::Progress() const {
    if (!m_working) return 0;
    // An empty list counts as finished, whereas missing data counts as not begun.
    if (m_totalCount == 0) return 1;
    return 1 - static_cast<float>(remainingPoints().size()) / static_cast<float>(m_totalCount);
}

std::span<const Vec2> PaintCompleteChecker::remainingPoints() const {
    if (!m_working) return {};
    return m_working->checkPoints;
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
    Segment segment = m_stroke.ContinueTo(ScreenToLocal(object(), screenPos, camera));
    // Touches spots along the way from the last point, so a fast stroke does not skip what lies
    // between.
    segment.Walk(m_brushRadius, [&](Vec2 center) { Touch(center, isReverse); });
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
    Touch(ScreenToLocal(object(), screenPos, camera), isReverse);
}

void PaintCompleteChecker::Touch(Vec2 center, bool isReverse) {
    if (!m_working) return;
    auto& from = isReverse ? m_removePoints : m_working->checkPoints;
    auto& to = isReverse ? m_working->checkPoints : m_removePoints;
    auto underBrush = [&](Vec2 point) { return glm::distance(point, center) < solidShare * m_brushRadius; };
    // Copying must come before erasing, or the points would be lost. With a radius of 0.5, those
    // nearer than 0.375 move.
    std::ranges::copy_if(from, std::back_inserter(to), underBrush);
    std::erase_if(from, underBrush);
}

std::map<std::string, Rect> PaintCompleteChecker::GetGridsDic() const {
    std::map<std::string, Rect> cells;
    if (!checkData) return cells;
    for (Vec2 point : checkData->checkPoints)
        cells[fmt::format("{}+{}", point.x, point.y)] = Rect::Around(point, checkData->gridSize / pixelsPerUnit);
    return cells;
}

}  // namespace quillabo
