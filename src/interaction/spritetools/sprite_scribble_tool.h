// Paints on one or more painters, each with a PaintCompleteChecker beside it, until all are covered well enough.
#pragma once

#include "interaction/painter/render_texture_painter.h"
#include "interaction/spritetools/sprite_tool.h"

namespace quillabo {

class SpriteScribbleTool : public SpriteTool {
public:
    static void Describe(Description& d);

    std::vector<Ref<RenderTexturePainter>> painters;
    float checkOverRate = 0.9f;
    /// At once, in the middle of the drag.
    Event<> onComplete;
    /// Reaches 1 when the painters' mean reaches the rate.
    Event<float> onProgress;

    void OnOver();

protected:
    void OnDragAction() override;
    void StopFeedback() override;
};

}  // namespace quillabo
