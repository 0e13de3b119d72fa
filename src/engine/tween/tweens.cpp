/*
 * Supplies the motions behind the ready-made tweens, and the functions that start them. Most
 * motions read a start value in Begin and write a mix of start and goal in Apply, through a
 * Property that says which vector of the object they move. Punches and shakes instead build a list
 * of offsets up front and play it on the object's wobble. The functions at the end find tweens by
 * their target through the world's Tweener.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace quillabo::tween {
namespace {

// Below 1, so that later swings of a wobble are slower, as in anything that settles.
constexpr float wobbleSettling = 0.7f;

/// One of the three vectors of a transform, in world or in local terms.
struct Property {
    // Pointers to members, so that one motion class serves position, angles and scale alike.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property position{&Object::position, &Object::setPosition};
constexpr Property localPosition{&Object::localPosition, &Object::setLocalPosition};
constexpr Property angles{&Object::eulerAngles, &Object::setEulerAngles};
constexpr Property localAngles{&Object::localEulerAngles, &Object::setLocalEulerAngles};
constexpr Property scale{&Object::localScale, &Object::setLocalScale};

class VectorMotion : public Motion {
public:
    VectorMotion(Ref<Object> object, Property property, Vec3 goal) : object(object), property(property), to(goal) {}

    // `to` holds only the change until now if the tween is relative: from 2 with a goal of 3, it
    // becomes 5.
    void Begin(bool relative) override {
        from = Get();
        if (relative) to += from;
    }
    void Apply(float t) override { Set(Lerp(from, to, t)); }

protected:
    Vec3 Get() const { return (*object.*property.get)(); }
    void Set(Vec3 value) const { (*object.*property.set)(value); }

    Ref<Object> object;
    Property property;
    Vec3 from{0}, to;
};

/// Leaves the other axes to whoever else moves them.
class AxisMotion final : public VectorMotion {
public:
    // The goal fills all three components, but Apply uses only the one at `axis`.
    AxisMotion(Ref<Object> object, Property property, int axis, float goal)
        : VectorMotion(object, property, Vec3(goal)), axis(axis) {}

    // Reads the vector afresh each time; writing back a remembered one would undo what others did
    // to the other axes.
    void Apply(float t) override {
        Vec3 value = Get();
        value[axis] = Lerp(from[axis], to[axis], t);
        Set(value);
    }

private:
    int axis;
};

class TurnMotion final : public VectorMotion {
public:
    using VectorMotion::VectorMotion;

    void Begin(bool relative) override {
        VectorMotion::Begin(relative);
        // The goal already includes the start here, and the short way would cut a full turn of 360
        // down to nothing.
        if (relative) return;
        // Shifts the start and not the goal, so that the turn ends on the very angles asked for.
        // From 350 to 10 the difference is 20, so it runs from -10 to 10.
        for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    }
};

class JumpMotion final : public VectorMotion {
public:
    JumpMotion(Ref<Object> object, Property property, Vec3 goal, Hops hops)
        : VectorMotion(object, property, goal), hops(hops) {}

    // Each hop is the parabola 4h(1 - h), which is 1 at its middle. With 2 hops of power 3, t =
    // 0.25 gives h = 0.5 and a height of 3. At t = 1 the fraction is 0, so it lands on the goal.
    void Apply(float t) override {
        float hop = glm::fract(t * static_cast<float>(std::max(hops.count, 1)));
        Set(Lerp(from, to, t) + Vec3(0, hops.power * 4 * hop * (1 - hop), 0));
    }

private:
    Hops hops;
};

/// Swings one part of an object's wobble from rest through some offsets and back to rest.
class WobbleMotion final : public Motion {
public:
    WobbleMotion(Ref<Object> object, Vec3 Object::Pose::* part, std::vector<Vec3> swings)
        : object(object), part(part), stops(std::move(swings)) {
        // With rest at both ends, n swings make n + 1 legs.
        stops.insert(stops.begin(), Vec3(0));
        stops.emplace_back(0);
    }

    void Apply(float t) override {
        // Over 10 legs, t = 0.5 gives 0.5^0.7 * 10, about 6.16: leg 6, 16% of the way. The clamp
        // keeps an ease that overshoots from giving pow a negative base.
        float along = std::pow(Clamp01(t), wobbleSettling) * static_cast<float>(stops.size() - 1);
        // At t = 1 `along` equals the number of legs; the last leg is then shown at its end.
        size_t leg = std::min(static_cast<size_t>(along), stops.size() - 2);
        Show(Lerp(stops[leg], stops[leg + 1], Evaluate(Ease::InOutSine, along - static_cast<float>(leg))));
    }
    // A wobble killed in mid-swing takes its share back out, unless the object is gone.
    void End() override {
        if (object) Show(Vec3(0));
    }

private:
    // Adds only its own change, so that overlapping wobbles sum; what rounding leaves of that sum is dropped.
    void Show(Vec3 offset) {
        Object::Pose wobble = object->wobble();
        // Going from 0.3 to 0.5 adds 0.2.
        wobble.*part += offset - std::exchange(shown, offset);
        if (offset == Vec3(0) && glm::length(wobble.*part) < 1e-4f) wobble.*part = Vec3(0);
        object->setWobble(wobble);
    }

    Ref<Object> object;
    Vec3 Object::Pose::* part;
    std::vector<Vec3> stops;
    Vec3 shown{0};
};

template <class M>
Tween Start(Ref<Object> object, float duration, auto&&... args) {
    // The object is both the target and what the motion moves, so Seek's check of the target also
    // covers the motion's use of it.
    return Tween(object, duration, std::make_unique<M>(object, std::forward<decltype(args)>(args)...));
}

/// How strong each swing of a wobble is, from 1 down towards 0.
std::vector<float> Decay(int vibrato, float duration) {
    // Half a second at a vibrato of 10 makes 5 legs and so 4 swings, of strength 1, 0.8, 0.6 and
    // 0.4. At least 2 legs leave one swing however short the time.
    int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<float> strengths;
    for (int i = 0; i + 1 < legs; ++i) strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(legs));
    return strengths;
}

// Each swing heads back across the rest position, give or take the randomness, while z simply
// changes sides. The object must exist, as its world supplies the random numbers.
Tween StartShake(Ref<Object> object, Vec3 Object::Pose::* part, Vec3 strength, float duration, Shake shake) {
    Random& random = object->world().random();
    std::vector<Vec3> swings;
    float heading = random.Range(0.0f, 360.0f), side = 1;
    for (float decay : Decay(shake.vibrato, duration)) {
        heading += 180 + random.Range(-shake.randomness, shake.randomness);
        side = -side;
        Vec2 direction = Rotated({1, 0}, heading);
        // With only one axis to move on, a random heading could miss it altogether.
        if (strength.x == 0 || strength.y == 0) direction = Vec2(side);
        swings.push_back(Vec3(direction, side) * strength * (shake.fadeOut ? decay : 1));
    }
    return Start<WobbleMotion>(object, duration, part, std::move(swings)).SetEase(Ease::Linear);
}

// Tweens inside a sequence are passed over, as ForEach leaves them out; the sequence itself is
// found by its own target.
void ForEachOf(const Owner& target, FunctionRef<void(TweenState&)> visit) {
    if (!target) return;
    target->world().Get<Tweener>().ForEach([&](TweenState& tween) {
        if (tween.target == target) visit(tween);
    });
}

}  // namespace

// clang-format off
Tween Move(Ref<Object> o, Vec3 goal, float time)          { return Start<VectorMotion>(o, time, position, goal); }
// The numbers 0, 1 and 2 stand for x, y and z. Tweens on different axes of one object can run side
// by side.
Tween MoveX(Ref<Object> o, float goal, float time)        { return Start<AxisMotion>(o, time, position, 0, goal); }
Tween MoveY(Ref<Object> o, float goal, float time)        { return Start<AxisMotion>(o, time, position, 1, goal); }
Tween MoveZ(Ref<Object> o, float goal, float time)        { return Start<AxisMotion>(o, time, position, 2, goal); }
Tween LocalMove(Ref<Object> o, Vec3 goal, float time)     { return Start<VectorMotion>(o, time, localPosition, goal); }
Tween LocalMoveX(Ref<Object> o, float goal, float time)   { return Start<AxisMotion>(o, time, localPosition, 0, goal); }
Tween LocalMoveY(Ref<Object> o, float goal, float time)   { return Start<AxisMotion>(o, time, localPosition, 1, goal); }
Tween Scale(Ref<Object> o, Vec3 goal, float time)         { return Start<VectorMotion>(o, time, scale, goal); }
Tween Scale(Ref<Object> o, float goal, float time)        { return Scale(o, Vec3(goal), time); }
Tween ScaleY(Ref<Object> o, float goal, float time)       { return Start<AxisMotion>(o, time, scale, 1, goal); }
Tween Rotate(Ref<Object> o, Vec3 goal, float time)        { return Start<TurnMotion>(o, time, angles, goal); }
// Unless it is relative, this also brings the x and y angles to 0.
Tween Rotate(Ref<Object> o, float goal, float time)       { return Rotate(o, {0, 0, goal}, time); }
Tween LocalRotate(Ref<Object> o, Vec3 goal, float time)   { return Start<TurnMotion>(o, time, localAngles, goal); }
Tween LocalRotate(Ref<Object> o, float goal, float time)  { return LocalRotate(o, {0, 0, goal}, time); }
// clang-format on

Tween Jump(Ref<Object> object, Vec3 goal, Hops hops, float duration) {
    // Even time gives hops of equal length; the usual OutQuad would stretch the later ones.
    return Start<JumpMotion>(object, duration, position, goal, hops).SetEase(Ease::Linear);
}

Tween LocalJump(Ref<Object> object, Vec3 goal, Hops hops, float duration) {
    return Start<JumpMotion>(object, duration, localPosition, goal, hops).SetEase(Ease::Linear);
}

Tween PunchScale(Ref<Object> object, Vec3 amount, float duration, Punch punch) {
    std::vector<Vec3> swings;
    for (float decay : Decay(punch.vibrato, duration))
        swings.push_back(amount * decay * (swings.size() % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    return Start<WobbleMotion>(object, duration, &Object::Pose::scale, std::move(swings)).SetEase(Ease::Linear);
}

Tween ShakePosition(Ref<Object> object, Vec3 strength, float duration, Shake shake) {
    return StartShake(object, &Object::Pose::position, strength, duration, shake);
}

Tween ShakeRotation(Ref<Object> object, Vec3 strength, float duration, Shake shake) {
    return StartShake(object, &Object::Pose::angles, strength, duration, shake);
}

// Kill only marks a tween as over; the Tweener's next step removes it, so the list does not change
// during the visit.
void Kill(const Owner& target) {
    ForEachOf(target, [](TweenState& tween) { tween.Kill(); });
}

// Tweens that a completion callback starts are not completed in the same call.
void Complete(const Owner& target) {
    ForEachOf(target, [](TweenState& tween) { quillabo::Complete(tween); });
}

bool IsTweening(const Owner& target) {
    bool any = false;
    ForEachOf(target, [&](TweenState&) { any = true; });
    return any;
}

// Components are targets in their own right, as with Tint and Fade, so killing by the object alone
// would miss theirs.
void KillAll(Ref<Object> object) {
    if (!object) return;
    Kill(object);
    for (Component& component : object->components()) Kill(component);
}

}  // namespace quillabo::tween
