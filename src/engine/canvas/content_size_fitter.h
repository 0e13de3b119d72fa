// Sizes its rectangle to what is on the same object: a layout group, or else a text or an image.
#pragma once

#include "engine/canvas/layout_controller.h"

namespace quillabo {

class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(Description& d);

    bool horizontal = true, vertical = true;

    bool Arrange() override;
};

}  // namespace quillabo
