// The easing curves of tweens and keyframes.
#pragma once

namespace quillabo {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

inline constexpr float usualOvershoot = 1.70158f;

/// Exactly 0 at 0 and 1 at 1. `overshoot` shapes the two Back eases.
float Evaluate(Ease ease, float t, float overshoot = usualOvershoot);

}  // namespace quillabo
