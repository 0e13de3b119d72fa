// Keeps its rectangle at one ratio of width to height.
#pragma once

#include "engine/canvas/layout_controller.h"

namespace quillabo {

class AspectRatioFitter final : public LayoutController {
public:
    enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

    static void Describe(Description& d);

    Mode aspectMode = Mode::FitInParent;
    /// At 0 the rectangle is left alone.
    float aspectRatio = 1;

    bool Arrange() override;
};

}  // namespace quillabo
