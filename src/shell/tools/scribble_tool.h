// A pen of the tray that reveals a picture on a painter. The child either drags the pen, or selects it with a tap and
// then paints with a finger.
#pragma once

#include "shell/tools/pen_tool.h"

namespace quillabo {

class ScribbleTool : public CheckedPenTool {
public:
    enum class ScribbleMode { MouseMove, DragPen };

    static void Describe(Description& d);
    /// Puts the current tool away if it is a pen. For tools that take over.
    static void DisableCurrentScribbleTool(World& world);

    ScribbleMode scribbleMode = ScribbleMode::MouseMove;
    Ref<RenderTexturePainter> painterCanvas;
    /// The cursor that follows the finger. It paints only while it is the last of its siblings.
    Ref<Image> hand;
    /// The picture, or the path under which the page has preloaded it.
    std::shared_ptr<Texture> sourceTex;
    std::string sourceTexPath;

    void ResetStatus() override;
    void OnClickTool() override;
    /// Ends by disposing of the canvas, which the next use makes anew.
    Routine FadeOutPaintCanvas();

protected:
    void Start() override;
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;

private:
    void Update() override;

    bool dragged() const { return scribbleMode == ScribbleMode::DragPen; }
    bool selected() const { return currentTool(world()).get() == this; }
    void Select();
    void PutAway();
    void ShowHand();
    void FollowFinger(Vec2 finger);
    void LiftFinger();
    void Paint(Vec2 screenPos);
    void EndStroke();

    RoutineHandle m_fadeOut;
    Vec3 m_cacheHandPos{0};
    Vec2 m_mousePressPos{0};
    bool m_isMouseMoved = false;
};

}  // namespace quillabo
