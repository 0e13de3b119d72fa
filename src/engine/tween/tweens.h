// The ways to start a tween. Each takes its target, then its goal, then its duration in seconds:
//
//     co_await tween::LocalMoveY(lid, 0.5f, 0.5f).Relative().SetEase(Ease::OutBack);
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace quillabo::tween {

/// Any value that can be interpolated. `get` and `set` are only called while `target` exists.
template <class T, class Get, class Set>
Tween To(Owner target, Get get, Set set, T goal, float duration) {
    struct Change final : Motion {
        Change(Get get, Set set, T goal) : get(std::move(get)), set(std::move(set)), to(goal) {}
        void Begin(bool relative) override {
            from = get();
            if (relative) to = from + to;
        }
        void Apply(float t) override { set(Lerp(from, to, t)); }

        Get get;
        Set set;
        T from{}, to;
    };
    return Tween(target, duration, std::make_unique<Change>(std::move(get), std::move(set), goal));
}

Tween Move(Ref<Object> object, Vec3 goal, float duration);
Tween MoveX(Ref<Object> object, float goal, float duration);
Tween MoveY(Ref<Object> object, float goal, float duration);
Tween MoveZ(Ref<Object> object, float goal, float duration);
Tween LocalMove(Ref<Object> object, Vec3 goal, float duration);
Tween LocalMoveX(Ref<Object> object, float goal, float duration);
Tween LocalMoveY(Ref<Object> object, float goal, float duration);

Tween Scale(Ref<Object> object, Vec3 goal, float duration);
Tween Scale(Ref<Object> object, float goal, float duration);
Tween ScaleY(Ref<Object> object, float goal, float duration);

// A rotation to an angle takes the short way; a relative one turns as far as it is told. One angle means (0, 0, z).
Tween Rotate(Ref<Object> object, Vec3 angles, float duration);
Tween Rotate(Ref<Object> object, float angle, float duration);
Tween LocalRotate(Ref<Object> object, Vec3 angles, float duration);
Tween LocalRotate(Ref<Object> object, float angle, float duration);

struct Hops {
    float power = 1;
    int count = 1;
};
Tween Jump(Ref<Object> object, Vec3 goal, Hops hops, float duration);
Tween LocalJump(Ref<Object> object, Vec3 goal, Hops hops, float duration);

/// `vibrato` is swings a second; `elasticity` is how far they go past the rest value, from 0 to 1.
struct Punch {
    int vibrato = 10;
    float elasticity = 1;
};
/// `randomness` is how many degrees each swing may stray from straight back.
struct Shake {
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};
// These move the object's wobble, in its parent's units, and so leave its pose as it was.
Tween PunchScale(Ref<Object> object, Vec3 amount, float duration, Punch punch = {});
Tween ShakePosition(Ref<Object> object, Vec3 strength, float duration, Shake shake = {});
Tween ShakeRotation(Ref<Object> object, Vec3 strength, float duration, Shake shake = {});

/// For any component with `color()` and `setColor()`. The target of these two is the component.
template <class T>
Tween Tint(Ref<T> target, Color goal, float duration) {
    return To(target, [=] { return target->color(); }, [=](Color color) { target->setColor(color); }, goal, duration);
}

template <class T>
Tween Fade(Ref<T> target, float alpha, float duration) {
    auto setAlpha = [=](float value) { target->setColor(target->color().WithAlpha(value)); };
    return To(target, [=] { return target->color().a; }, setAlpha, alpha, duration);
}

// These act on the tweens of exactly that target: an object's moves are not those of the sprite on it.
void Kill(const Owner& target);
void Complete(const Owner& target);
bool IsTweening(const Owner& target);
/// Kills the tweens of an object and of every component on it.
void KillAll(Ref<Object> object);

}  // namespace quillabo::tween
