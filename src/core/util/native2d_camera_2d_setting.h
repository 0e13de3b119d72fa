// Sizes the camera on its object, once, so that the design's width exactly fills the screen's.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Native2dCamera2DSetting final : public Component {
public:
    /// FixHeight leaves the camera as the scene has set it.
    enum class FixType { FixWidth, FixHeight };

    static void Describe(Description& d);

    int designWidth = 768, designHeight = 1136;
    FixType fixType = FixType::FixWidth;

private:
    void Awake() override;
};

}  // namespace quillabo
