// Decides how large a reference pixel is on the screen: as large as it can be with all of the design screen still
// visible, just as the main camera fits the world to it. Every canvas has one.
#pragma once

#include "engine/render/camera.h"

namespace quillabo {

class CanvasScaler final : public Component {
public:
    static void Describe(Description& d);

    /// Screen pixels to the reference pixel.
    float scaleFactor() const;
};

}  // namespace quillabo
