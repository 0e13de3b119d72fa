/*
 * Answers the pointer with a scale animation, a sound and events for down, up and click. Each of
 * the three handlers asks CheckEnable anew, so a button locked between press and release sends
 * neither up nor click.
 */
#include "shell/widgets/ui_touch_scale.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/tween/tweens.h"

namespace quillabo {

QUILLABO_COMPONENT(UITouchScale);

void UITouchScale::Describe(Description& d) {
    d.Field("target", &UITouchScale::target);
    d.Field("animable", &UITouchScale::animable);
    d.Field("onlyScale", &UITouchScale::onlyScale);
    d.Field("changeScale", &UITouchScale::changeScale);
    d.Field("during", &UITouchScale::during);
    d.Field("baseScale", &UITouchScale::baseScale);
    d.Field("clickSound", &UITouchScale::clickSound);
    d.Field("downPlaySound", &UITouchScale::downPlaySound);
    d.Field("onTouchDown", &UITouchScale::onTouchDown);
    d.Field("onTouchUp", &UITouchScale::onTouchUp);
    d.Field("onTouchClick", &UITouchScale::onTouchClick);
    d.Method("Anim", &UITouchScale::Anim);
}

bool UITouchScale::CheckEnable() const {
    bool usable = enabled();
    // One control that is off or not interactable is enough to refuse. Without any, only this
    // component's own state counts.
    subject().ForEach<Selectable>(
        [&](const Selectable& control) { usable &= control.enabled() && control.interactable; });
    return usable;
}

// Looks at neither animable nor CheckEnable, so a scene that binds it can play it at any time.
void UITouchScale::Anim() {
    Sequence press(subject());
    auto scaleTo = [&](Vec3 scale, float seconds) { press.Append(tween::Scale(subject(), scale, seconds)); };
    if (onlyScale) {
        // At the defaults it swells to 1.14 and returns, a quarter of a second each way.
        scaleTo(baseScale * (1 + changeScale), during / 2);
        scaleTo(baseScale, during / 2);
        return;
    }
    // A flipped element has a negative x, so the change in x must be negative too for it to grow
    // wider: -1 becomes -1.14, while y goes from 1 to 0.86.
    bool mirrored = baseScale.x * baseScale.y <= 0;
    Vec3 squash(mirrored ? -changeScale : changeScale, -changeScale, 0);
    scaleTo(baseScale + squash, during / 4);
    scaleTo(baseScale - squash, during / 4);
    // The three parts add up to 5/6 of `during`, about 0.42 s at the default.
    scaleTo(baseScale, during / 3);
}

void UITouchScale::OnPointerDown(PointerEventData&) {
    if (!CheckEnable()) return;
    onTouchDown.Raise();
    if (animable) Anim();
    if (downPlaySound) PlayClickSound();
}

void UITouchScale::OnPointerUp(PointerEventData&) {
    if (CheckEnable()) onTouchUp.Raise();
}

void UITouchScale::OnPointerClick(PointerEventData&) {
    if (!CheckEnable()) return;
    if (!downPlaySound) PlayClickSound();
    onTouchClick.Raise();
}

void UITouchScale::PlayClickSound() {
    if (!clickSound.empty()) AudioManager::Instance(world()).PlaySoundEffect(clickSound);
}

}  // namespace quillabo
