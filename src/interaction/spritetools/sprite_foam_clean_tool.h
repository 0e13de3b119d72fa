// Wipes away the foam of a SpriteFoamTool, and is finished when none is left.
#pragma once

#include "interaction/spritetools/sprite_foam_tool.h"

namespace quillabo {

class SpriteFoamCleanTool : public SpriteTool {
public:
    static void Describe(Description& d);

    Ref<SpriteFoamTool> foamTool;
    /// In the space of the foam's container.
    float triggerRadius = 0.5f;
    /// The highest local y that the tool can be dragged to.
    float maxY = 0;
    /// When the finished tool has glided home.
    Event<> onComplete;

    /// Finishes it; it cannot be picked up again.
    void Over();

protected:
    void OnDragAction() override;
    void OnEndDragAction() override { StopFeedback(); }
    void OnTweenBackAction() override;

private:
    bool m_isOver = false;
};

}  // namespace quillabo
