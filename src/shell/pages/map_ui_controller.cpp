/*
 * Slides the map's two buttons in and out and ties the sound switch to the stored mute setting.
 * ShowUI brings the switch in line with SoundSetting before it listens for changes; after that a
 * flip goes through OnAudioChange to SoundSetting, which stores and applies it. Awake enters the
 * component as the world's current one, which is what Instance returns.
 */
#include "shell/pages/map_ui_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/toggle.h"
#include "shell/pages/sound_setting.h"

namespace quillabo {
namespace {

constexpr float shownY = -70, hiddenY = 70;
constexpr float barDelay = 0.1f, slideTime = 0.2f;

}  // namespace

QUILLABO_COMPONENT(MapUIController);

void MapUIController::Describe(Description& d) {
    d.Field("btnSound", &MapUIController::btnSound);
    d.Field("btnHome", &MapUIController::btnHome);
}

Ref<MapUIController> MapUIController::Instance(World& world) {
    return Current<MapUIController>(world);
}

void MapUIController::Awake() {
    Current<MapUIController>(world()) = this;
}

Routine MapUIController::ShowUI() {
    auto dropIn = [this](Ref<Object> button, float delay) {
        tween::AnchorMoveY(button, shownY, slideTime).SetEase(Ease::OutBack).SetDelay(delay);
        AudioManager::Instance(world()).PlaySoundEffect("UI/RopeSwing", 1, delay);
    };
    co_await Seconds(barDelay);
    dropIn(btnHome, 0);
    // The delay equals the home button's slide, so this one starts as that one lands, 0.3 s after
    // the call.
    dropIn(btnSound, slideTime);
    btnSound->SetIsOnWithoutNotify(SoundSetting::IsMuted(world()));
    btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

Routine MapUIController::HideUI() {
    co_await Seconds(barDelay);
    tween::AnchorMoveY(btnHome, hiddenY, slideTime);
    tween::AnchorMoveY(btnSound, hiddenY, slideTime);
}

void MapUIController::OnAudioChange(bool muted) {
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    // Set without notifying, so that the handler does not set itself off again.
    btnSound->SetIsOnWithoutNotify(muted);
    SoundSetting::SetMuted(world(), muted);
}

}  // namespace quillabo
