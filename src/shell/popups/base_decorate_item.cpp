/*
 * Holds the layers being decorated and looks after the stickers on them. AddSticker makes one and
 * hooks its drag to CarrySticker, which shows whether it would stay, and to DropSticker, which
 * keeps it or lets it vanish. Both rely on Covers for the item's area, and so does the popup's
 * pen.
 */
#include "shell/popups/base_decorate_item.h"

#include "core/bone2d/slot.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "interaction/painter/render_texture_painter.h"
#include "interaction/touch/sprite_drag.h"

namespace quillabo {
namespace {

constexpr float stickerScale = 0.8f, popTime = 0.3f, vanishTime = 0.8f;
constexpr float turnDistance = 0.01f, jitter = 0.1f;
constexpr Color astray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

QUILLABO_COMPONENT(BaseDecorateItem);

void BaseDecorateItem::Describe(Description& d) {
    d.Field("colorSlot", &BaseDecorateItem::colorSlot);
    d.Field("patternSlot", &BaseDecorateItem::patternSlot);
}

void BaseDecorateItem::Awake() {
    stickerContainer = object().Find("StickerContainer");
    mainPaint = object().GetInChildren<RenderTexturePainter>(Among::All);
    baseDisplay = object().Find<SpriteRenderer>("BaseDisplay");
    pattern = object().Find<SpriteRenderer>("Pattern");
}

bool BaseDecorateItem::Covers(Vec2 worldPoint) const {
    // The query goes to the whole world's physics, so another collider on the layer UI would count
    // as part of the item.
    return bool(world().Get<Physics>().OverlapPoint(worldPoint, {Layer::UI}));
}

Ref<SpriteRenderer> BaseDecorateItem::AddSticker(std::string name) {
    Ref<Object> made = Instantiate(world(), "decorate/sticker", stickerContainer);
    made->name = std::move(name);
    tween::Scale(made, stickerScale, popTime).SetEase(Ease::OutBack);

    auto sticker = made->Require<SpriteRenderer>();
    auto drag = made->Require<SpriteDrag>();
    drag->OnDragAction.Add(this, [this, sticker] { CarrySticker(sticker); });
    drag->OnEndDragAction.Add(this, [this, made] { DropSticker(made); });
    return sticker;
}

void BaseDecorateItem::CarrySticker(Ref<SpriteRenderer> sticker) {
    const float x = world().Get<Input>().pointerPosition().x;
    // Takes the step since the last call and stores the new position. A step from 5 to 4.95 is
    // -0.05 and flips the sticker; steps of 0.01 or less keep its facing, so a resting pointer
    // does not make it flicker.
    const float moved = x - std::exchange(m_pointerX, x);
    if (std::abs(moved) > turnDistance) sticker->flipX = moved < 0;

    Object& body = sticker->object();
    const bool stays = Covers(body.position());
    const float shiver = jitter * std::sin(static_cast<float>(world().frame()));
    sticker->setColor(stays ? Color::white : astray);
    // Off the item the shiver, between -0.1 and 0.1, is added to the current scale on each call;
    // back on the item the scale is set afresh, which clears what has built up.
    body.setLocalScale(stays ? Vec3(stickerScale) : body.localScale() + Vec3(shiver, shiver, 0));
}

void BaseDecorateItem::DropSticker(Ref<Object> sticker) {
    // The pop of AddSticker may still be running and would overwrite the scale set next.
    tween::Kill(sticker);
    sticker->setLocalScale(Vec3(stickerScale));
    if (Covers(sticker->position())) return;
    // Without its drag the sticker cannot be caught again while it shrinks.
    sticker->Require<SpriteDrag>()->DestroyComponent();
    tween::Scale(sticker, 0, vanishTime).SetEase(Ease::InBack);
    sticker->Destroy(vanishTime);
}

}  // namespace quillabo
