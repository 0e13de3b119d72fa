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
}

void FinishRewardPopUp::OnClickSpin() {
    if (!enabled()) return;
    btnSpin->raycastTarget = false;
    tween::Kill(btnSpin->object());
    PlayParticles(true);
    Run(Spin(world().random().Range(0, rewardCount)));
}

void FinishRewardPopUp::PlayParticles(bool play) {
    for (Ref<ParticleSystem> system : particles) play ? system->Play() : system->Stop();
}

Routine FinishRewardPopUp::Spin(int rewardIndex) {
    const float turn = -(fullTurns + sectorAngle * static_cast<float>(rewardIndex));
    co_await tween::LocalRotate(spinContent, turn, spinTime).Relative().SetEase([curve = spinCurveEase](float t) {
        return curve.NumberAt(t);
    });
    Ref<Object> reward = content->Child(rewardIndex);
    co_await tween::Scale(reward, liftedScale, liftTime);
    co_await tween::Scale(reward, 1, liftTime);
    ShowRewardAnimation(reward);
}

void FinishRewardPopUp::ShowRewardAnimation(Ref<Object> reward) {
    finishMask->SetActive(true);
    reward->SetParent(finishMask);
    tween::Move(reward, lightImage->position(), liftTime);
    tween::Scale(reward, liftedScale, liftTime);
}

}  // namespace quillabo
