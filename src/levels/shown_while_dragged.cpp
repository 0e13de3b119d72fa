/*
 * Makes the sprite opaque in each frame of a drag and fully transparent otherwise, while the
 * object itself stays active.
 */
#include "levels/shown_while_dragged.h"

#include "engine/render/sprite_renderer.h"
#include "interaction/touch/sprite_drag.h"

namespace quillabo {

QUILLABO_COMPONENT(ShownWhileDragged);

void ShownWhileDragged::OnEnable() {
    m_drag = Require<SpriteDrag>();
    m_sprite = Require<SpriteRenderer>();
}

void ShownWhileDragged::LateUpdate() {
    m_sprite->setAlpha(m_drag->isDragging() ? 1 : 0);
}

}  // namespace quillabo
