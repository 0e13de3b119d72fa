/*
 * Plays animations on track 0 and changes what single slots show. A one-time animation with a
 * callback goes through PlayOnce, which leaves a listener in the world's PendingHandlers; at the
 * next completion that listener removes itself and then may call back. The SkeletonAnimation
 * overloads clear a pending listener before they play or queue, while the SkeletonGraphic ones do
 * so only through PlayOnce. Slot changes find the slot by name and write straight into the
 * skeleton.
 */
#include "core/util/skeletal_anim_extensions.h"

#include "core/util/skeletal_attachment_util.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"

namespace quillabo::SkeletalAnimExtensions {
namespace {

/// At most one for each skeleton.
struct PendingHandlers {
    // Pairs the listener with its skeleton, so that a later call can find it and drop it.
    struct Handler {
        Owner skeleton;
        ScopedListener listener;
    };
    std::vector<Handler> handlers;
};

void DropHandler(Owner skeleton) {
    // Entries whose skeleton is gone are swept out along the way, whichever skeleton the call is
    // for.
    std::erase_if(skeleton->world().Get<PendingHandlers>().handlers,
                  [&](const auto& handler) { return !handler.skeleton || handler.skeleton == skeleton; });
}

Entry PlayOnce(Owner skeleton, SkeletonPlayer& player, std::string_view animationName, Callback callBackOnce) {
    // Keeps the list at one entry for each skeleton, since a new one is pushed below.
    DropHandler(skeleton);
    Entry entry = player.SetAnimation(0, animationName, false);
    // The awaited animation is noted now, because the track may hold another one by the time
    // something completes.
    auto handler = [skeleton, awaited = entry->animation, callBackOnce](const TrackEntry& completed) {
        DropHandler(skeleton);  // First, since the callback may leave a new one.
        if (completed.animation == awaited && callBackOnce) callBackOnce();
    };
    // Added after SetAnimation, so nothing raised during that call reaches this handler.
    skeleton->world().Get<PendingHandlers>().handlers.push_back({skeleton, player.onComplete.Add(skeleton, handler)});
    return entry;
}

// An empty name throws, but an unknown one gives a negative index, which the callers take as
// nothing to do.
int SlotIndex(const Skeleton& skeleton, std::string_view slotName) {
    if (slotName.empty()) throw Error("slotName cannot be null.");
    return skeleton.FindSlotIndex(slotName);
}

}  // namespace

Entry PlayAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, Looping loop) {
    DropHandler(anim);
    return anim->SetAnimation(0, animationName, loop.value);
}

Entry PlayAnimation(Ref<SkeletonAnimation> anim, int index, Looping loop) {
    // An index outside the list turns into an empty name, which is passed on like any other.
    return PlayAnimation(anim, GetAnimationNameByIndex(*anim, index), loop);
}

Entry PlayAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, Callback callBackOnce) {
    // `anim` goes in twice: as the owner by which the handler is found again, and as the player.
    return PlayOnce(anim, *anim, animationName, std::move(callBackOnce));
}

Entry CrossAnimation(Ref<SkeletonAnimation> anim, std::string_view animationName, bool loop, float delay) {
    // The current animation plays on, but a callback waiting for its end will not be called any
    // more.
    DropHandler(anim);
    return anim->AddAnimation(0, animationName, loop, delay);
}

Entry PlayAnimation(Ref<SkeletonGraphic> anim, std::string_view animationName, Looping loop) {
    // A callback left by PlayOnce stays pending here. The next completion drops it, and calls it
    // only if the animations match.
    return anim->SetAnimation(0, animationName, loop.value);
}

Entry PlayAnimation(Ref<SkeletonGraphic> anim, int index, Looping loop) {
    return PlayAnimation(anim, GetAnimationNameByIndex(*anim, index), loop);
}

Entry PlayAnimation(Ref<SkeletonGraphic> anim, std::string_view animationName, Callback callBackOnce) {
    return PlayOnce(anim, *anim, animationName, std::move(callBackOnce));
}

std::string GetAnimationNameByIndex(const SkeletonPlayer& anim, int animIndex) {
    const auto& animations = anim.skeleton.data().animations;
    // With three animations, 0 to 2 give names, while -1 and 3 give an empty one.
    return animIndex >= 0 && animIndex < std::ssize(animations) ? animations[animIndex].name : "";
}

const SkeletalAnimation* GetAnimation(const SkeletonPlayer& anim, std::string_view animName) {
    return anim.skeleton.data().FindAnimation(animName);
}

void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, int attachmentIndex) {
    int slot = SlotIndex(anim->skeleton, slotName);
    if (slot < 0) return;
    const AttachmentList& attachments = anim->skeleton.data().defaultSkin().attachments[slot];
    if (attachments.empty())
        throw Error("Attachment not found, attachmentIndex: {}, for slot: {}", attachmentIndex, slotName);
    // With three attachments, 0 to 2 pass and 3 throws. A negative index passes too, and becomes
    // null below.
    if (attachmentIndex >= std::ssize(attachments))
        throw Error("AttachmentIndex is out of range, attachmentIndex: {}, for slot: {}", attachmentIndex, slotName);
    anim->skeleton.slots[slot].attachment = attachmentIndex < 0 ? nullptr : attachments[attachmentIndex];
}

void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, std::string_view attachmentName) {
    int slot = SlotIndex(anim->skeleton, slotName);
    if (slot < 0) return;
    auto attachment = anim->skeleton.GetAttachment(slot, attachmentName);
    // Finding nothing is an error only if a name was given; otherwise the null goes on to clear
    // the slot.
    if (!attachment && !attachmentName.empty())
        throw Error("Attachment not found: {}, for slot: {}", attachmentName, slotName);
    anim->skeleton.slots[slot].attachment = std::move(attachment);
}

void ChangeSlotDisplay(Ref<SkeletonAnimation> anim, std::string_view slotName, std::shared_ptr<Texture> texture) {
    if (int slot = SlotIndex(anim->skeleton, slotName); slot >= 0)
        ChangeDisplay(anim->skeleton.slots[slot], std::move(texture));
}

void ChangeDisplay(SkeletonSlot& slot, std::shared_ptr<Texture> texture) {
    // An empty slot has no shape to take over, so it stays empty.
    if (!slot.attachment) return;
    // Without a material of its own, the new attachment is drawn like the old one: with the component's.
    auto material =
        slot.attachment->material ? std::make_shared<Material>(slot.attachment->material->shader()) : nullptr;
    // The choice must match the attachment's kind, since each function ignores a slot that shows
    // the other kind.
    auto replace = slot.attachment->isMesh ? SkeletalAttachmentUtil::CreateMeshAttachmentByTexture
                                           : SkeletalAttachmentUtil::CreateRegionAttachmentByTexture;
    replace(&slot, std::move(texture), std::move(material));
}

Tween DOColor(SkeletonSlot& slot, Color destColor, float duration) {
    // Both lambdas hold the slot by reference, so it has to stay where it is in memory for as long
    // as the tween runs.
    return tween::To(
        slot.owner, [&slot] { return slot.color; }, [&slot](Color color) { slot.color = color; }, destColor, duration);
}

Tween DOFade(SkeletonSlot& slot, float destAlpha, float duration) {
    // The target takes the slot's red, green and blue as they are now. The tween writes the whole
    // colour, so it overwrites a colour set elsewhere meanwhile.
    return DOColor(slot, slot.color.WithAlpha(destAlpha), duration);
}

}  // namespace quillabo::SkeletalAnimExtensions
