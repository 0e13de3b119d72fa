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

    /// Once only: a second spin would leave the wheel pointing at another reward than the one lifted out.
    void OnClickSpin();
    void PlayParticles(bool play);
    /// The wheel has stopped: the drawn reward swells, and is then lifted out.
    void OnSpinComplete();
    void ShowRewardAnimation();

private:
    Ref<Object> Reward() const { return content->Child(_rewardIndex); }

    int _rewardIndex = 0;
    bool m_spun = false;
};

}  // namespace quillabo
