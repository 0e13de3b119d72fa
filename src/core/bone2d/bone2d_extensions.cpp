/*
 * Tweens the colour of a slot or an armature through one template that reads and writes the
 * target's `color`; a fade is a colour tween with another alpha as its goal.
 */
#include "core/bone2d/bone2d_extensions.h"

#include "engine/tween/tweens.h"

namespace quillabo::Bone2DExtensions {
namespace {

template <class T>
Tween TintField(Ref<T> target, Color goal, float duration) {
    return tween::To(target, [=] { return target->color; }, [=](Color now) { target->color = now; }, goal, duration);
}

}  // namespace

Tween DOColor(Ref<Slot> slot, Color destColor, float duration) {
    return TintField(slot, destColor, duration);
}

Tween DOColor(Ref<Armature> armature, Color destColor, float duration) {
    return TintField(armature, destColor, duration);
}

Tween DOFade(Ref<Slot> slot, float alpha, float duration) {
    // The goal's red, green and blue are taken now, not when the tween ends.
    return TintField(slot, slot->color.WithAlpha(alpha), duration);
}

Tween DOFade(Ref<Armature> armature, float alpha, float duration) {
    return TintField(armature, armature->color.WithAlpha(alpha), duration);
}

}  // namespace quillabo::Bone2DExtensions
