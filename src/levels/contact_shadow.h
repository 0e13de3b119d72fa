// The shadow under a prop that stands on the table. It is a child of the prop, and fades as that is lifted or tilted
// from where it stood when it was shown.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class SpriteRenderer;

class ContactShadow final : public Component {
private:
    void OnEnable() override;
    void LateUpdate() override;

    Ref<SpriteRenderer> m_sprite;
    float m_restHeight = 0, m_restAngle = 0;
};

}  // namespace quillabo
