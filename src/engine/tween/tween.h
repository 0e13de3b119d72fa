// A running change of some value over time. `Tween` is only a handle: copy it, drop it, or co_await it. All of its
// methods do nothing once the tween is over. The functions that start one are in tweens.h.
#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace quillabo {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int forever = -1;

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Reads the start value, after the delay. With `relative` the goal counts from there.
    virtual void Begin(bool /*relative*/) {}
    virtual void Apply(float easedProgress) = 0;
    /// The tween is over, whether it completed, was killed or lost its target.
    virtual void End() {}
};

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    /// Starts a tween that dies with `target`, which must exist.
    Tween(Owner target, float duration, std::unique_ptr<Motion> motion);

    /// The default is OutQuad.
    Tween SetEase(Ease ease, float overshoot = usualOvershoot) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Makes the goal a change from the start value: a move *by*, not *to*.
    Tween Relative() const;

    // One callback of each kind. It may use the tween's target freely; if it uses something that could be destroyed
    // before the target (`this`, as a rule), give that as `user`, and it is skipped when that is gone.
    Tween OnStart(Callback callback) const;
    Tween OnStart(Owner user, Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnUpdate(Owner user, Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnComplete(Owner user, Callback callback) const;

    bool active() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to its end, with callbacks. One that loops for ever is killed.
    void Complete() const;

    /// Resumes when the tween is over, completed or killed.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.active(); });
    }

protected:
    std::weak_ptr<TweenState> state;

    friend class Sequence;
};

/// Tweens and callbacks on one timeline. Build it in one go, right after making it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

}  // namespace quillabo
