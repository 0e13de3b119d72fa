#include "interaction/touch/sprite_touch.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "interaction/touch/input_util.h"

namespace quillabo {
namespace {

constexpr double longestClick = 0.5;

}  // namespace

QUILLABO_COMPONENT(SpriteTouch);

void SpriteTouch::Describe(Description& d) {
    d.Field("layerMask", &SpriteTouch::layerMask);
    d.Field("checkOnCanvas", &SpriteTouch::checkOnCanvas);
    d.Field("onDown", &SpriteTouch::onDown);
    d.Field("onClick", &SpriteTouch::onClick);
    d.Field("onUp", &SpriteTouch::onUp);
}

/// Looked up on demand: scripts switch an area on and off before its object has ever been active.
Ref<Collider> SpriteTouch::collider() const {
    if (!m_col) m_col = Get<Collider>();
    return m_col;
}

bool SpriteTouch::touchEnable() const {
    return collider() && collider()->enabled();
}

void SpriteTouch::setTouchEnable(bool enable) {
    if (collider()) collider()->setEnabled(enable);
}

bool SpriteTouch::IsUnderPointer() const {
    return InputUtil::ColliderUnderPointer(world(), layerMask) == collider();
}

void SpriteTouch::Update() {
    if (!touchEnable()) return;
    const Input& input = world().Get<Input>();

    if (input.pointerDown()) {
        // Also forgets a press whose release came while the area was switched off.
        m_isDown = !(checkOnCanvas && InputUtil::CheckMouseOnUI(world())) && IsUnderPointer();
        m_downTime = world().realTime();
        if (m_isDown) onDown.Raise();
    }
    if (m_isDown && input.pointerUp()) {
        if (world().realTime() - m_downTime < longestClick && IsUnderPointer()) onClick.Raise();
        m_isDown = false;
        onUp.Raise();
    }
}

}  // namespace quillabo
