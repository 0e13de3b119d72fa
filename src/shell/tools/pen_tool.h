// What the tools of the tray that bring their own pen to a painter have in common.
#pragma once

#include "interaction/painter/paint_complete_checker.h"
#include "shell/tools/base_tool.h"

namespace quillabo {

class PenTool : public BaseTool {
public:
    static void Describe(Description& d);

    /// The stamp; without one the painter keeps its own.
    std::shared_ptr<Texture> penTex;
    float penScale = 1;

protected:
    void LendPen(RenderTexturePainter& painter) const;
    /// The texture if there is one; else what the page has preloaded under the path, if anything.
    std::shared_ptr<Texture> PictureOf(std::shared_ptr<Texture> texture, std::string_view path) const;
};

/// A pen whose strokes may be measured.
class CheckedPenTool : public PenTool {
public:
    static void Describe(Description& d);

    Ref<PaintCompleteChecker> check;
    float completeRate = 0.9f;

    /// Once, when the checker's progress exceeds the rate.
    Event<> OnCheckComplete;

protected:
    void CheckStroke(Vec2 screenPos);
    void EndCheckedStroke();

    bool m_SendComplete = false;
};

}  // namespace quillabo
