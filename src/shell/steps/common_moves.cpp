// How things come into a level and leave it.
#include "core/audio/audio_manager.h"
#include "core/util/transform_extensions.h"
#include "engine/tween/tweens.h"
#include "shell/steps/common.h"

namespace quillabo::inline GameLogic::Common {
namespace {

/// Far enough to be off every screen.
constexpr float travel = 8;
constexpr float slideDelay = 0.2f, slideOvershoot = 0.5f, traySoundDelay = 0.4f;
constexpr float landingPunch = 0.1f, landingTime = 0.4f;
constexpr float scaleTime = 0.5f;

/// The way off the screen, along one axis.
struct Exit {
    axis::Axis axis;
    float distance;

    // Jumps without animation. With a distance of -8, outwards takes x from -3 to -11, and inwards
    // takes it back.
    void Shift(Ref<Object> t, float direction) const {
        axis::SetWorld(t, axis, t->position()[axis] + direction * distance);
    }
    // Moves by the same signed distance as Shift, so a Shift one way and a Slide the other way
    // cancel out.
    Tween Slide(Ref<Object> t, float direction, float duration) const {
        return (axis == axis::x ? tween::MoveX : tween::MoveY)(t, direction * distance, duration).Relative();
    }
};

constexpr float outwards = 1, inwards = -1;
constexpr Exit top{axis::y, travel};

// The sign of the distance carries the side: x = -3 gives -8, while x = 0 counts as the right and
// gives 8.
Exit NearerSide(Ref<Object> t) {
    return {axis::x, t->position().x < 0 ? -travel : travel};
}

// The object must stand at its final place when this is called, for that is where the slide ends:
// from x = 3 it jumps to 11 and slides back to 3.
Tween SlideIn(Ref<Object> t, Exit exit, Callback callback, bool punchScale, float duration, bool sound) {
    // Shifted before it is activated, so that it does not appear at its final place first.
    exit.Shift(t, outwards);
    t->SetActive(true);
    // The punch is timed for the landing: the slide waits 0.2 s and takes 0.6 s by default, so the
    // punch starts at 0.8 s.
    if (punchScale)
        tween::PunchScale(t, {landingPunch, landingPunch, 0}, landingTime, {.vibrato = 1})
            .SetDelay(slideDelay + duration);
    if (sound) AudioManager::Instance(t->world()).PlaySoundEffect("UI/tray_in", 1, traySoundDelay);
    return exit.Slide(t, inwards, duration)
        .SetEase(Ease::OutBack, slideOvershoot)
        .SetDelay(slideDelay)
        .OnComplete(t, std::move(callback));
}

Tween SlideOut(Ref<Object> t, Exit exit, Callback callback, float duration) {
    AudioManager::Instance(t->world()).PlaySoundEffect("UI/tray_out");
    // The lambda copies the exit, as the caller's is gone by then. The object is deactivated
    // before it is shifted back, so the return is not seen. The callback comes last and may bring
    // the object in again at once.
    return exit.Slide(t, outwards, duration).SetEase(Ease::InBack, slideOvershoot).OnComplete([=] {
        t->SetActive(false);
        exit.Shift(t, inwards);
        if (callback) callback();
    });
}

}  // namespace

Tween MoveIn(Ref<Object> t, Callback callback, bool punchScale, float mvDuration, bool sound) {
    return SlideIn(t, NearerSide(t), std::move(callback), punchScale, mvDuration, sound);
}

Tween MoveOut(Ref<Object> t, Callback callback, float mvDuration) {
    return SlideOut(t, NearerSide(t), std::move(callback), mvDuration);
}

Tween MoveDownIn(Ref<Object> t, Callback callback, bool punchScale, float mvDuration) {
    return SlideIn(t, top, std::move(callback), punchScale, mvDuration, /*sound=*/true);
}

Tween MoveUpOut(Ref<Object> t, Callback callback, float mvDuration) {
    return SlideOut(t, top, std::move(callback), mvDuration);
}

// The start is absolute and the move relative: from -7.68 it travels +7.68 and ends at 0, wherever
// it stood before.
Tween MoveInWithStartOffsetX(Ref<Object> t, float localOffsetX, float duration) {
    SetLocalPositionX(t, localOffsetX)->SetActive(true);
    return tween::LocalMoveX(t, -localOffsetX, duration).Relative();
}

Tween MoveOutWithEndOffsetX(Ref<Object> t, float localOffsetX, float duration) {
    // Starting from 0, it slides to -7.68 and is then parked, inactive, at 7.68.
    return tween::LocalMoveX(t, localOffsetX, duration).Relative().OnComplete([=] {
        SetLocalPositionX(t, -localOffsetX)->SetActive(false);
    });
}

Tween ScaleIn(Ref<Object> t, Callback callback) {
    // A tween that is still running could leave the scale halfway, and that value would be taken
    // for the full size below.
    tween::Complete(t);
    Vec3 size = t->localScale();
    t->setLocalScale(Vec3(0));
    t->SetActive(true);
    return tween::Scale(t, size, scaleTime).OnComplete(t, std::move(callback));
}

Tween ScaleOut(Ref<Object> t, Callback callback) {
    tween::Complete(t);
    // The size is captured here, before the tween has shrunk anything; read inside the callback it
    // would be zero.
    return tween::Scale(t, 0.0f, scaleTime).OnComplete([t, callback, size = t->localScale()] {
        t->SetActive(false);
        t->setLocalScale(size);
        if (callback) callback();
    });
}

Tween ScaleAnim(Ref<Object> t, float duration, float scaleVar, int vibrato, float elasticity) {
    // The punch is a share of the present scale: at scale 2 and a share of 0.1 it is 0.2 in x and
    // y. Depth is left alone.
    return tween::PunchScale(t, {Vec2(t->localScale()) * scaleVar, 0}, duration, {vibrato, elasticity});
}

Tween JumpAnim(Ref<Object> t, float duration, float power) {
    // The jump's destination is the present position, so the object ends where it began.
    return tween::Jump(t, t->position(), {.power = power, .count = 2}, duration);
}

}  // namespace quillabo::inline GameLogic::Common
