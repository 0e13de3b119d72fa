// Colour tweens for a slot or a whole rig: `co_await Bone2DExtensions::DOFade(slime->GetSlot("7glitter"), 1, 2.0f)`.
#pragma once

#include "core/bone2d/armature.h"
#include "engine/tween/tween.h"

namespace quillabo::Bone2DExtensions {

Tween DOColor(Ref<Slot> slot, Color destColor, float duration);
Tween DOColor(Ref<Armature> armature, Color destColor, float duration);
Tween DOFade(Ref<Slot> slot, float alpha, float duration);
Tween DOFade(Ref<Armature> armature, float alpha, float duration);

}  // namespace quillabo::Bone2DExtensions
