/*
 * Sends "OnMouseDown" and "OnMouseUp" to the sprite's own object from polled pointer state, and
 * answers them with a sound and a scale tween. Awake adds the polling helper, and Describe ties
 * the two message names to their handlers.
 */
#include "interaction/touch/sprite_touch_scale.h"

#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/input_util.h"

namespace quillabo {
namespace {

/// Does the polling, since that goes on while the SpriteTouchScale is disabled.
class PressWatcher final : public Component {
    void Update() override {
        const Input& input = world().Get<Input>();
        if (input.pointerDown()) {
            // A press counts only if it begins on this object, on whatever layer that is. The
            // release is reported wherever the pointer has gone by then.
            pressed = Ref<Object>(InputUtil::ColliderUnderPointer(world(), LayerMask::All())) == object();
            if (pressed) object().SendMessage("OnMouseDown");
        } else if (pressed && !input.pointerHeld()) {
            pressed = false;
            object().SendMessage("OnMouseUp");
        }
    }

    bool pressed = false;
};

}  // namespace

QUILLABO_COMPONENT(SpriteTouchScale);

void SpriteTouchScale::Describe(Description& d) {
    d.Field("scale", &SpriteTouchScale::scale);
    d.Field("during", &SpriteTouchScale::during);
    d.Field("baseScale", &SpriteTouchScale::baseScale);
    d.Method("OnMouseDown", &SpriteTouchScale::OnMouseDown);
    d.Method("OnMouseUp", &SpriteTouchScale::OnMouseUp);
}

void SpriteTouchScale::Awake() {
    object().GetOrAdd<PressWatcher>();
}

void SpriteTouchScale::OnMouseDown() {
    AudioManager::Instance(world()).PlaySoundEffect("UI/button");
    // Reckoned from `baseScale` and not from the current scale, so quick presses don't add up: 1 *
    // (1 + 0.1) = 1.1 each time.
    if (enabled()) tween::Scale(this, baseScale * (1 + scale), during);
}

void SpriteTouchScale::OnMouseUp() {
    if (enabled()) tween::Scale(this, baseScale, during);
}

}  // namespace quillabo
