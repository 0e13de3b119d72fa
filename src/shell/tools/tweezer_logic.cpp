/*
 * Shows a picked item on one Image. Every AddItem ends in the overload that takes just a sprite,
 * and those with a scale then resize the image's object. Imitate copies rotation and material for
 * the overloads that call it. ClearItem resets only sprite and alpha, so scale, rotation and
 * material last into the next item.
 */
#include "shell/tools/tweezer_logic.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float growTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(TweezerLogic);

void TweezerLogic::Describe(Description& d) {
    d.Field("tweezerItemImage", &TweezerLogic::tweezerItemImage);
    d.Method("ClearItem", &TweezerLogic::ClearItem);
}

void TweezerLogic::ClearItem() {
    tweezerItemImage->setSprite(nullptr);
    tweezerItemImage->setAlpha(0);
}

void TweezerLogic::AddItem(std::shared_ptr<Sprite> sprite) {
    tweezerItemImage->SetActive(true);
    tweezerItemImage->setSprite(std::move(sprite));
    tweezerItemImage->SetNativeSize();
    // Brings back the alpha that ClearItem has set to 0, and removes any tint.
    tweezerItemImage->setColor(Color::white);
}

void TweezerLogic::AddItem(Ref<SpriteRenderer> spriteRenderer) {
    Imitate(spriteRenderer->object(), spriteRenderer->sharedMaterial());
    AddItem(spriteRenderer->sprite());
}

void TweezerLogic::AddItem(Ref<Image> image) {
    Imitate(image->object(), image->material);
    AddItem(image->sprite());
}

void TweezerLogic::AddItem(std::shared_ptr<Sprite> sprite, float scale, bool animation) {
    AddItem(std::move(sprite));
    Object& item = tweezerItemImage->object();
    if (animation) {
        // The goal is fixed at the call, from the scale of that moment: 0.8 with a factor of 0.5
        // grows to 0.4. A call in the middle of a growth multiplies the value reached so far.
        tween::Scale(item, item.localScale() * scale, growTime);
    } else {
        item.setLocalScale(item.localScale() * scale);
    }
}

void TweezerLogic::AddItem(Ref<SpriteRenderer> spriteRenderer, float scale) {
    AddItem(spriteRenderer->sprite(), scale, /*animation=*/true);
}

void TweezerLogic::AddItem(Ref<Image> image, float scale) {
    Imitate(image->object(), image->material);
    AddItem(image->sprite(), scale, /*animation=*/true);
}

void TweezerLogic::Imitate(const Object& source, std::shared_ptr<Material> material) {
    tweezerItemImage->object().setRotation(source.rotation());
    tweezerItemImage->material = std::move(material);
}

}  // namespace quillabo
