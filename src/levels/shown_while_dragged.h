// A tool that is seen only while the child holds it. The kneading hand is one: at rest it would pass for a second
// hinting hand.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class SpriteDrag;
class SpriteRenderer;

class ShownWhileDragged final : public Component {
private:
    void OnEnable() override;
    void LateUpdate() override;

    Ref<SpriteDrag> m_drag;
    Ref<SpriteRenderer> m_sprite;
};

}  // namespace quillabo
