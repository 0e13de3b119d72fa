// Advances the tweens of a world in the order in which they were made, so that the newer of two rivals wins.
#pragma once

#include "engine/scene/system.h"
#include "engine/tween/tween.h"

namespace quillabo {

struct TweenState {
    Owner target;
    std::unique_ptr<Motion> motion;
    float duration = 0, delay = 0, overshoot = usualOvershoot;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int loops = 1;
    double elapsed = 0;
    bool relative = false, begun = false, over = false;
    /// Driven by a sequence, which may play it again.
    bool nested = false;
    std::function<float(float)> curve;
    Tween::Callback onStart, onUpdate, onComplete;

    double length() const { return delay + static_cast<double>(duration) * std::max(loops, 1); }
    /// Shows the tween as it is `time` seconds after its creation. Returns whether that is past its end.
    bool Seek(double time);
    void Kill();
};

class Tweener final : public System {
public:
    explicit Tweener(World& world) : world(world) {}

    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    /// Visits the running tweens, apart from those inside sequences.
    void ForEach(FunctionRef<void(TweenState&)> visit);
    size_t count() const { return tweens.size(); }
    void Step(Phase phase) override;

private:
    World& world;
    std::vector<std::shared_ptr<TweenState>> tweens;
};

/// Runs a tween to its end at once.
void Complete(TweenState& tween);

}  // namespace quillabo
