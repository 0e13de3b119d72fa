/*
 * Turns a tween's progress from 0 to 1 into an eased one by plain formulas that keep no state.
 * OutQuad, OutQuart and OutBack are their In curves run backwards and turned over, 1 - f(1 - t),
 * and the InOut quad and quart join two half-size copies at 0.5.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace quillabo {
namespace {

float Square(float x) {
    return x * x;
}

// Stays below 0 until t passes overshoot / (overshoot + 1): for 1.70158 that is 0.63, and the
// lowest value is about -0.1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return Square(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
    return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Makes the ends exact: at 1, OutElastic's own formula would give about 1.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * Square(1 - t);
        case Ease::InQuart: return Square(t * t);
        case Ease::OutQuart: return 1 - Square(Square(1 - t));
        case Ease::InOutQuart: return t < 0.5f ? 8 * Square(t * t) : 1 - 8 * Square(Square(1 - t));
        case Ease::InBack: return Back(t, overshoot);
        case Ease::OutBack: return 1 - Back(1 - t, overshoot);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    }
    return t;
}

}  // namespace quillabo
