// Measures how much of an area has been painted. Give it the same strokes as the painter: it ticks off the check
// points that the brush passes over.
#pragma once

#include "interaction/painter/render_texture_painter.h"
#include "interaction/painter/scribble_check_data.h"

namespace quillabo {

class PaintCompleteChecker : public Component {
public:
    static void Describe(Description& d);

    std::shared_ptr<ScribbleCheckData> checkData;
    /// Work on a copy of the points. Otherwise they are taken out of the data, for every checker that shares it.
    bool canResetData = false;

    /// Whose pen gives the brush's size: the one on this object unless set.
    Ref<RenderTexturePainter> painter() const { return m_painter; }
    float BrushScale() const { return m_brushScale; }
    void setBrushScale(float scale);
    /// From 0 to 1. An area without points is done.
    float Progress() const;
    /// What is still to be painted, in this object's space.
    std::span<const Vec2> remainingPoints() const;

    void Reset();
    /// Takes the size of the painter's pen as it is now.
    void RefreshBrush();

    /// `isReverse` puts painted points back, for an eraser.
    void Drawing(Vec2 screenPos, Ref<Camera> camera = nullptr, bool isReverse = false);
    void EndDraw() { m_stroke.End(); }
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = nullptr, bool isReverse = false);

    /// The cells by "x+y" of their centres, for looking at the data.
    std::map<std::string, Rect> GetGridsDic() const;

protected:
    void Start() override;

private:
    void Touch(Vec2 center, bool isReverse);

    Ref<RenderTexturePainter> m_painter;
    float m_brushScale = 1;
    /// Half the stamp's shorter side, in units.
    float m_brushRadius = 0;
    Stroke m_stroke;
    size_t m_totalCount = 0;
    /// Holds the points not yet painted: `checkData` itself, or a copy.
    std::shared_ptr<ScribbleCheckData> m_working;
    std::vector<Vec2> m_removePoints;
};

}  // namespace quillabo
