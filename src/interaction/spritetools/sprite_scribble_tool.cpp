/*
 * Passes each drag step to the painters and their checkers, and finishes once the least covered
 * painter reaches checkOverRate. Finishing, release and interruption all come through
 * StopFeedback, which ends the stroke on painters and checkers alike.
 */
#include "interaction/spritetools/sprite_scribble_tool.h"

#include "interaction/painter/paint_complete_checker.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteScribbleTool);

void SpriteScribbleTool::Describe(Description& d) {
    DescribeJobTool(d);
    d.Field("usedSprite", &SpriteTool::usedSprite);
    d.Field("painters", &SpriteScribbleTool::painters);
    d.Field("checkOverRate", &SpriteScribbleTool::checkOverRate);
    d.Field("onComplete", &SpriteScribbleTool::onComplete);
    d.Field("onProgress", &SpriteScribbleTool::onProgress);
}

void SpriteScribbleTool::OnDragAction() {
    Vec2 screenPos = Camera::Main(world())->WorldToScreen(m_drag->probePosition());
    float sum = 0, least = 1;
    for (const auto& painter : painters) {
        auto checker = painter->Require<PaintCompleteChecker>();
        painter->Drawing(screenPos);
        checker->Drawing(screenPos);
        sum += checker->Progress();
        least = std::min(least, checker->Progress());
    }
    // Without painters least stays 1, so at a rate of up to 1 the first drag finishes the tool and
    // the division below is not reached.
    if (least >= checkOverRate) return OnOver();
    // At a rate of 0.9, painters at 0.8 and 0.6 have a mean of 0.7 and report 0.8.
    onProgress.Raise(1 - checkOverRate + sum / static_cast<float>(painters.size()));
}

void SpriteScribbleTool::OnOver() {
    object().setLocalScale(Vec3(1));
    // Called by hand, since StopWorking ends the drag without a release.
    OnEndDragAction();
    StopWorking();
    onComplete.Raise();
}

void SpriteScribbleTool::StopFeedback() {
    SpriteTool::StopFeedback();
    for (const auto& painter : painters) {
        if (!painter) continue;
        painter->EndDraw();
        if (auto checker = painter->Get<PaintCompleteChecker>()) checker->EndDraw();
    }
}

}  // namespace quillabo
