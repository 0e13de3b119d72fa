/*
 * Takes the parent's local height and angle on enabling as the rest pose, then sets the sprite's
 * alpha from the distance to it in each late update.
 */
#include "levels/contact_shadow.h"

#include "engine/render/sprite_renderer.h"

namespace quillabo {
namespace {

// At either of these the shadow is gone.
constexpr float fadeHeight = 0.6f, fadeTilt = 20;

}  // namespace

QUILLABO_COMPONENT(ContactShadow);

void ContactShadow::OnEnable() {
    m_sprite = Require<SpriteRenderer>();
    m_restHeight = object().parent()->localPosition().y;
    m_restAngle = object().parent()->localAngle();
}

void ContactShadow::LateUpdate() {
    Ref<Object> prop = object().parent();
    float lift = std::abs(prop->localPosition().y - m_restHeight) / fadeHeight;
    float tilt = std::abs(DeltaAngle(m_restAngle, prop->localAngle())) / fadeTilt;
    // Both losses add up: a lift of 0.3 and a tilt of 5 leave 1 - 0.5 - 0.25 = 0.25.
    m_sprite->setAlpha(Clamp01(1 - lift - tilt));
}

}  // namespace quillabo
