// A plain held tool: it can be kept within the bounds of a zone, and says when it moves.
#pragma once

#include "interaction/spritetools/sprite_tool.h"

namespace quillabo {

class SpriteDragTool : public SpriteTool {
public:
    static void Describe(Description& d);

    Ref<Collider> dragZone;
    /// More than this in one frame is a move.
    float moveDistance = 0.02f;
    /// A loop that a script starts; the end of the drag stops it.
    std::string hoverSoundPath;
    Event<> onDragMove;

protected:
    void OnDisable() override { OnEndDragAction(); }
    void OnBeginDragAction() override;
    void OnDragAction() override;
    void StopFeedback() override;

private:
    Vec2 m_dragPos{0};
};

}  // namespace quillabo
