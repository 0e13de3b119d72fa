/*
 * Spins a wheel of rewards to a result that is drawn before it moves. OnClickSpin draws
 * _rewardIndex and works out the turn that brings this child to the top; when the wheel stops,
 * OnSpinComplete lets the reward swell and ShowRewardAnimation lifts it out. The later steps find
 * the reward through the same index, so it must not change after the draw.
 */
#include "shell/popups/finish_reward_pop_up.h"

#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr int rewardCount = 5;
constexpr float sectorAngle = 60, fullTurns = 6 * 360, spinTime = 8;
constexpr float liftedScale = 1.2f, liftTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(FinishRewardPopUp);

void FinishRewardPopUp::Describe(Description& d) {
    using Self = FinishRewardPopUp;
    BasePopUp::Describe(d);
    d.Field("btnSpin", &Self::btnSpin);
    d.Field("spinContent", &Self::spinContent);
    d.Field("content", &Self::content);
    d.Field("spinCurveEase", &Self::spinCurveEase);
    d.Field("particles", &Self::particles);
    d.Field("finishMask", &Self::finishMask);
    d.Field("lightImage", &Self::lightImage);
    d.Method("OnClickSpin", &Self::OnClickSpin);
    d.Method("PlayParticles", &Self::PlayParticles);
    d.Method("OnSpinComplete", &Self::OnSpinComplete);
    d.Method("ShowRewardAnimation", &Self::ShowRewardAnimation);
}

void FinishRewardPopUp::OnClickSpin() {
    if (!enabled() || std::exchange(m_spun, true)) return;
    _rewardIndex = world().random().Range(0, rewardCount);
    btnSpin->raycastTarget = false;
    tween::Kill(btnSpin->object());
    PlayParticles(true);
    // Index 2 gives -(2160 + 60 * 2) = -2280: six full turns, then 120 degrees clockwise, which
    // brings up the child that sat 120 degrees to the left.
    const float turn = -(fullTurns + sectorAngle * static_cast<float>(_rewardIndex));
    tween::LocalRotate(spinContent, turn, spinTime)
        .Relative()
        .SetEase([curve = spinCurveEase](float t) { return curve.NumberAt(t); })
        .OnComplete(this, [this] { OnSpinComplete(); });
}

void FinishRewardPopUp::PlayParticles(bool play) {
    for (Ref<ParticleSystem> system : particles) play ? system->Play() : system->Stop();
}

void FinishRewardPopUp::OnSpinComplete() {
    Sequence(Reward())
        .Append(tween::Scale(Reward(), liftedScale, liftTime))
        .Append(tween::Scale(Reward(), 1, liftTime))
        .OnComplete(this, [this] { ShowRewardAnimation(); });
}

void FinishRewardPopUp::ShowRewardAnimation() {
    // Kept in a variable because Reward() looks in content by index, and SetParent below takes the
    // child out of there.
    Ref<Object> reward = Reward();
    finishMask->SetActive(true);
    reward->SetParent(finishMask);
    tween::Move(reward, lightImage->position(), liftTime);
    tween::Scale(reward, liftedScale, liftTime);
}

}  // namespace quillabo
