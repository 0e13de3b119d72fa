// A popup with a wheel of rewards. It spins once, and the reward that stops at the top is lifted out into the light.
#pragma once

#include "engine/animation/curve.h"
#include "shell/popups/base_pop_up.h"

namespace quillabo {

class ParticleSystem;

class FinishRewardPopUp final : public BasePopUp {
public:
    static void Describe(Description& d);

    Ref<Image> btnSpin, spinContent;
    /// One child for each reward: the first at the top, and each next one a sixth of a turn to the left.
    Ref<Object> content;
    Curve spinCurveEase;
    std::vector<Ref<ParticleSystem>> particles;
    /// The layer that the reward is lifted onto, and where it flies to.
    Ref<Object> finishMask, lightImage;

    void OnClickSpin();
    void PlayParticles(bool play);

private:
    Routine Spin(int rewardIndex);
    void ShowRewardAnimation(Ref<Object> reward);
};

}  // namespace quillabo
