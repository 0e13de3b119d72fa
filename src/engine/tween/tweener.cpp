/*
 * Moves tweens by seeking each to an absolute time, so that a tween's state depends on its elapsed
 * time and not on the size of the frames. Step advances the running tweens, then drops those that
 * are over or that belong to a sequence, whose Timeline holds them from there on.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr double tolerance = 1e-5;  // A whole number of frames must not take one more through rounding.

void SeekGuarded(TweenState& tween, double time) {
    if (!tween.target->Guard([&] { tween.Seek(time); })) tween.Kill();
}

}  // namespace

bool TweenState::Seek(double time) {
    if (over || !target) return true;
    time -= delay;
    if (time < -tolerance) return false;
    if (!std::exchange(begun, true)) {
        if (onStart) onStart();
        if (over) return true;
        motion->Begin(relative);
    }

    // With a duration of 2 and 3 loops, time 5 gives 2.5 rounds: round 2, progress 0.5. At 6 it is
    // 3 rounds with the round held at 2, so progress is 1 and does not fall back to 0.
    bool ended = duration <= 0 || (loops != forever && time >= length() - delay - tolerance);
    double rounds = ended ? std::max(loops, 1) : std::max(time, 0.0) / duration;
    double round = ended ? rounds - 1 : std::floor(rounds);
    auto progress = static_cast<float>(rounds - round);
    if (loop == Loop::Yoyo && std::fmod(round, 2) == 1) progress = 1 - progress;
    motion->Apply(curve ? curve(progress) : Evaluate(ease, progress, overshoot));
    if (onUpdate && !over) onUpdate();
    if (!ended || over) return over;

    // A nested tween is not marked over, since its sequence may seek it again.
    nested ? motion->End() : Kill();
    if (onComplete) onComplete();
    return true;
}

void TweenState::Kill() {
    if (!std::exchange(over, true)) motion->End();
}

void Complete(TweenState& tween) {
    if (tween.over || !tween.target) return;
    tween.loops == forever ? tween.Kill() : SeekGuarded(tween, tween.length());
}

void Tweener::ForEach(FunctionRef<void(TweenState&)> visit) {
    // Callbacks may add tweens and so move the vector's storage: hence the index, and the count
    // taken beforehand.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (TweenState& tween = *tweens[i]; !tween.over && !tween.nested && tween.target) visit(tween);
}

void Tweener::Step(Phase phase) {
    if (phase != Phase::Tweens) return;
    double step = world.deltaTime();
    ForEach([step](TweenState& tween) { SeekGuarded(tween, tween.elapsed += step); });
    std::erase_if(tweens, [](const auto& tween) {
        // Seek is not called without a target, so the motion gets its End here.
        if (!tween->nested && !tween->target) tween->Kill();
        return tween->over || tween->nested;
    });
}

}  // namespace quillabo
