/*
 * Sets the local y scale to 1 or -1 each frame from the change in local x, so a y scale of another
 * size is lost.
 */
#include "interaction/touch/fish_flip_control.h"

namespace quillabo {

QUILLABO_COMPONENT(FishFlipControl);

void FishFlipControl::Update() {
    float x = object().localPosition().x;
    Vec3 scale = object().localScale();
    object().setLocalScale({scale.x, x > m_lastX ? 1 : -1, scale.z});
    m_lastX = x;
}

}  // namespace quillabo
