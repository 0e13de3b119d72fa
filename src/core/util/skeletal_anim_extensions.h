// What scripts do with skeletons: play on track 0, hear when an animation is done, and change or fade a slot.
#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"

namespace quillabo {

class SkeletonGraphic;

namespace SkeletalAnimExtensions {

/// A real bool, so that a lambda without captures cannot be taken for one.
struct Looping {
    Looping(std::same_as<bool> auto loop) : value(loop) {}
    bool value;
};
using Callback = std::function<void()>;
using Entry = std::shared_ptr<TrackEntry>;

// In the world, each of these drops the skeleton's pending callback.
Entry PlayAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, Looping loop);
Entry PlayAnimation(Ref<SkeletonAnimation> anim, int index, Looping loop);
/// Plays it once. The callback is dropped at the skeleton's next completion, and called if that is this animation's.
Entry PlayAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, Callback callBackOnce);
/// Queues it after the current animation.
Entry CrossAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, bool loop, float delay = 0);

// On the canvas, only a new callback replaces a pending one.
Entry PlayAnimation(Ref<SkeletonGraphic> anim, std::string_view animationName, Looping loop);
Entry PlayAnimation(Ref<SkeletonGraphic> anim, int index, Looping loop);
Entry PlayAnimation(Ref<SkeletonGraphic> anim, std::string_view animationName, Callback callBackOnce);

/// Empty for an index outside the list.
std::string GetAnimationNameByIndex(const SkeletonPlayer& anim, int animIndex);
/// Null if there is none.
const SkeletalAnimation* GetAnimation(const SkeletonPlayer& anim, std::string_view animName);

// A slot that the skeleton does not have is ignored; an attachment that the slot does not have throws.
/// Counts among the default skin's attachments. A negative index clears the slot.
void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, int attachmentIndex);
/// An empty name clears the slot.
void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, std::string_view attachmentName);
void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, std::shared_ptr<Texture> texture);
/// Shows the picture in the shape of whatever the slot shows.
void ChangeDisplay(SkeletonSlot& slot, std::shared_ptr<Texture> texture);

Tween DOColor(SkeletonSlot& slot, Color destColor, float duration);
Tween DOFade(SkeletonSlot& slot, float destAlpha, float duration);

}  // namespace SkeletalAnimExtensions
}  // namespace quillabo
