/*
 * Slides a plate along its anchored x and drops sprites into its free Image slots. Show switches
 * the object on before the slide, while Hide switches it off only after its slide, so the plate
 * can still take pictures on its way out. Both first kill the tweens on the plate, so that a new
 * slide replaces the old one. ClearAllSprite frees the slots again.
 */
#include "shell/tools/tweezer_plate.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo {
namespace {

constexpr float slideTime = 0.5f, dropTime = 0.5f, dropHop = 30;

}  // namespace

QUILLABO_COMPONENT(TweezerPlate);

void TweezerPlate::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
    d.Field("startPosX", &TweezerPlate::startPosX);
    d.Field("endPosX", &TweezerPlate::endPosX);
    d.Method("ClearAllSprite", &TweezerPlate::ClearAllSprite);
}

/// One that its scene has switched off wakes only in `Show`.
void TweezerPlate::Awake() {
    SetActive(m_wanted);
}

void TweezerPlate::Show(Callback callback) {
    AudioManager::Instance(world()).PlaySoundEffect("UI/tray_in");
    // Set before SetActive, which may run Awake there and then: with m_wanted still false, Awake
    // would switch the plate off again.
    m_wanted = true;
    SetActive(true);
    tween::Kill(object());
    Tween slide = tween::AnchorMoveX(this, static_cast<float>(endPosX), slideTime).SetEase(Ease::OutBack);
    if (callback) slide.OnComplete(std::move(callback));
}

void TweezerPlate::Hide(Callback callback) {
    AudioManager::Instance(world()).PlaySoundEffect("UI/tray_out");
    tween::Kill(object());
    tween::AnchorMoveX(this, static_cast<float>(startPosX), slideTime)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this, callback] {
            // Runs while the plate is still active, since switching it off comes after.
            if (callback) callback();
            SetActive(false);
        });
}

void TweezerPlate::AddToPlateAndHide(Ref<Object> rect, Callback callback) {
    rect->SetParent(this);
    // The goal is measured on the plate, which is the parent by now. Hide waits for the drop to
    // end, so the object has arrived before it leaves with the plate.
    tween::AnchorMove(rect, Vec2(0), dropTime).OnComplete(this, [this, callback] { Hide(callback); });
}

void TweezerPlate::AddImageToPlate(Ref<Image> image) {
    AddSpriteToPlate(image->position(), image->sprite());
}

void TweezerPlate::AddSpriteRendererToPlate(Ref<SpriteRenderer> spriteRenderer) {
    AddSpriteToPlate(spriteRenderer->position(), spriteRenderer->sprite());
}

void TweezerPlate::AddSpriteToPlate(Vec3 position, std::shared_ptr<Sprite> sprite) {
    if (!object().activeInHierarchy()) return;
    auto slots = object().GetAllInChildren<Image>();
    // Only a missing sprite makes a slot free, whatever its alpha. The first such slot is taken.
    auto vacant = std::ranges::find_if(slots, [](Ref<Image> slot) { return !slot->sprite(); });
    if (vacant == slots.end()) return;

    Ref<Image> slot = *vacant;
    slot->setSprite(std::move(sprite));
    slot->setColor(Color::white);
    // Puts the slot where the source is, so that the jump to its spot on the plate starts there.
    slot->object().setPosition(position);
    slot->SetNativeSize();
    glm::ivec2 spot{world().random().Range(-30, 30), world().random().Range(-10, 20)};
    tween::AnchorJump(slot, spot, {.power = dropHop}, dropTime);
    // Being relative, 360 degrees make one full turn that ends at the rotation the slot had.
    tween::Rotate(slot, 360.0f, dropTime).Relative();
}

void TweezerPlate::ClearAllSprite() {
    for (Ref<Image> slot : object().GetAllInChildren<Image>()) {
        slot->setSprite(nullptr);
        slot->setAlpha(0);
    }
}

}  // namespace quillabo
