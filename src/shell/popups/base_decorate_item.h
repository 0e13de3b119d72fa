// The thing that the decorate popup decorates: a background, a pattern, a drawing and stickers, one over the other. A
// collider of the layer UI marks where the pen draws and stickers stay.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

namespace Bone2D {
class Slot;
}
class RenderTexturePainter;
class SpriteRenderer;

class BaseDecorateItem : public Component {
public:
    static void Describe(Description& d);

    // Found among its children.
    Ref<Object> stickerContainer;
    Ref<RenderTexturePainter> mainPaint;
    Ref<SpriteRenderer> baseDisplay, pattern;
    /// For an item that is a rig: the slots whose displays are its colours and its patterns.
    Ref<Bone2D::Slot> colorSlot, patternSlot;

    bool Covers(Vec2 worldPoint) const;
    /// It pops up on the item and has no picture yet. Dragged off the item, it shrinks away.
    Ref<SpriteRenderer> AddSticker(std::string name);

private:
    void Awake() override;
    void CarrySticker(Ref<SpriteRenderer> sticker);
    void DropSticker(Ref<Object> sticker);

    float m_pointerX = 0;
};

}  // namespace quillabo
