/*
 * Settles at the start which collider stands for the slime, then turns a press on it into a call
 * of HitOnSlime on the subclass. Subclasses poll CheckHitOnSlime while they accept presses and
 * report their actions to CountAction, whose countdown leads back to the chooser through the
 * button's callback. The surface comes from _gaming, so Start must have run before it is asked
 * for.
 */
#include "play/play_operation.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "interaction/touch/input_util.h"
#include "levels/level_page_manager.h"
#include "play/slime_surface.h"
#include "shell/hud/base_game_ui_controller.h"

namespace quillabo::Level4 {

void PlayOperation::Describe(Description& d) {
    d.Field("clickRayCastMask", &PlayOperation::clickRayCastMask);
    d.Field("hitArea", &PlayOperation::hitArea);
    d.Field("touchRadius", &PlayOperation::touchRadius);
    d.Method("StartGame", &PlayOperation::StartGame);
}

void PlayOperation::Start() {
    _gaming = object().GetInParents<Gaming>();
    // Without an outline of its own, hitArea becomes the shared collider, so CheckHitOnSlime has
    // one thing to compare with in both cases.
    if (hitArea) {
        _gaming->hitArea->SetActive(false);
    } else {
        hitArea = _gaming->hitArea;
    }
}

void PlayOperation::CheckHitOnSlime() {
    if (!world().Get<Input>().pointerDown() || InputUtil::CheckMouseOnUI(world())) return;
    if (InputUtil::ColliderUnderPointer(world(), clickRayCastMask) == hitArea)
        HitOnSlime(InputUtil::PointerInWorld(world()));
}

void PlayOperation::CountAction() {
    // From 3 the count runs 2, 1, 0, -1, -2: praise comes at 2, 0 and -2, the button once, at 0.
    if (--showNextHitCount == 0) overlay()->ShowNextStepBtn([gaming = _gaming] { gaming->OnClickNext(); });
    if (showNextHitCount % 2 == 0) LevelPageManager::Instance(world())->PlayRandomAwardSoundImmediately();
}

void PlayOperation::Prompt(std::string_view key) {
    if (auto source = AudioUtil::PlaySound(world(), key)) source->object().tag = "Voice";
}

void PlayOperation::Sound(std::string_view key, float delay) {
    AudioUtil::PlaySound(world(), key, {}, delay);
}

void PlayOperation::Effect(std::string_view path, float delay) {
    AudioManager::Instance(world()).PlaySoundEffect(path, 1, delay);
}

Ref<BaseGameUIController> PlayOperation::overlay() const {
    return LevelPageManager::Instance(world())->uiController();
}

Ref<SlimeSurface> PlayOperation::surface() const {
    return _gaming->slime->Require<SlimeSurface>();
}

}  // namespace quillabo::Level4
