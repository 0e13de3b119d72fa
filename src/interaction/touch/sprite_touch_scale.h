// Press feedback for a sprite with a collider: a button sound, and a little swell while it is held.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class SpriteTouchScale : public Component {
public:
    static void Describe(Description& d);

    /// The fraction by which it grows.
    float scale = 0.1f;
    float during = 0.15f;
    Vec3 baseScale{1};

    /// The sound plays even while the component is disabled.
    void OnMouseDown();
    void OnMouseUp();

protected:
    void Awake() override;
};

}  // namespace quillabo
