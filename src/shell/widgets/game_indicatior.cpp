/*
 * Shows and hides hints in answer to messages or to direct calls of the same methods.
 * `ForEachEvent` holds the one table of messages and handlers, which enabling walks to subscribe
 * and disabling walks to unsubscribe. The show methods go through `Place`, after which the hint's
 * reference is filled and needs no check.
 */
#include "shell/widgets/game_indicatior.h"

#include "core/audio/audio_manager.h"
#include "core/events/messenger.h"
#include "core/particles/particle2d_player.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float leanStart = 10, leanSwing = 20, leanTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(GameIndicatior);

void GameIndicatior::Describe(Description& d) {
    d.Field("tapIndicator", &GameIndicatior::tapIndicator);
    d.Field("leanIndicator", &GameIndicatior::leanIndicator);
    d.Field("starParticle", &GameIndicatior::starParticle);
    d.Field("eatParticle", &GameIndicatior::eatParticle);
}

void GameIndicatior::ForEachEvent(auto each) {
    each(EVENT_SHOW_TAP, &GameIndicatior::ShowTap);
    each(EVENT_HIDE_TAP, &GameIndicatior::HideTap);
    each(EVENT_SHOW_LEAN, &GameIndicatior::ShowLean);
    each(EVENT_HIDE_LEAN, &GameIndicatior::HideLean);
    each(EVENT_SHOW_STAR, &GameIndicatior::ShowStar);
    each(EVENT_SHOW_EAT_PARTICLE, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::OnEnable() {
    ForEachEvent([this](events::Name name, auto method) { Messenger::AddListener(name, this, method); });
}

void GameIndicatior::OnDisable() {
    ForEachEvent([this](events::Name name, auto method) { Messenger::RemoveListener(name, this, method); });
}

void GameIndicatior::Place(Ref<Object>& hint, std::string_view templateName, Vec3 position) {
    // The field comes in by reference, so a new object is stored in it and later calls use it
    // again.
    if (!hint) hint = Instantiate(world(), templateName, this);
    hint->setPosition(position);
    hint->SetActive(true);
}

void GameIndicatior::ShowTap(Vec3 position) {
    Place(tapIndicator, "TapIndicator", position);
}

void GameIndicatior::HideTap() {
    if (tapIndicator) tapIndicator->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 position, bool directionRight) {
    // Ends the swing of an earlier hint, or two endless tweens would turn the same arrow.
    HideLean();
    Place(leanIndicator, "LeanIndicator", position);
    // Right gives -1, which mirrors the picture. The x scale becomes 1 or -1 whatever it was; y
    // and z are kept.
    float facing = directionRight ? -1 : 1;
    Vec3 scale = leanIndicator->localScale();
    leanIndicator->setLocalScale({facing, scale.y, scale.z});
    leanIndicator->setLocalAngle(facing * leanStart);
    // The swing adds to the angle just set, so with `directionRight` the arrow rocks between -10
    // and 10. It has no end of its own and runs until `HideLean` kills it.
    tween::LocalRotate(leanIndicator, leanSwing, leanTime)
        .Relative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(forever, Loop::Yoyo);
}

void GameIndicatior::HideLean() {
    if (!leanIndicator) return;
    tween::Kill(leanIndicator);
    leanIndicator->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 position) {
    AudioManager::Instance(world()).PlaySoundEffect("Sounds/Magic zing");
    Place(starParticle, "CanvasStar", position);
    starParticle->Require<Particle2DCanvas>()->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 position) {
    // A burst still playing stays where it is, and the new position is ignored.
    if (eatParticle && eatParticle->Require<ParticleSystem>()->isPlaying()) return;
    Place(eatParticle, "EatParticle", position);
    auto crumbs = eatParticle->Require<ParticleSystem>();
    // Removes what is left of the last burst before the next one starts.
    crumbs->Clear();
    crumbs->Play();
}

}  // namespace quillabo
