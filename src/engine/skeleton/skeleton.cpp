/*
 * Turns keyed poses into bone matrices, and those into triangles. In a frame `Apply` writes the
 * keys of one animation after another, `Settle` then blends, springs and multiplies them down the
 * bone tree, and `Deform` and `Draw` use the matrices that result. Bones start every pose afresh
 * from the setup pose, but slots keep what was last written to them, so an animation that stops
 * needs a `Release`.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/render/batcher.h"

namespace quillabo {
namespace {

using BoneField = SkeletalAnimation::BoneField;
using SlotField = SkeletalAnimation::SlotField;

/// Scales and turns about `pivot`, then moves.
glm::mat3 PoseMatrix(const BonePose& pose, Vec2 pivot) {
    // The last column keeps the pivot in place under the turn. For a quarter turn counterclockwise
    // about (10, 0) it is (10, -10): the pivot stays at (10, 0), and (15, 0) goes to (10, 5).
    Vec2 x = Rotated({pose.scale.x, 0}, pose.angle), y = Rotated({0, pose.scale.y}, pose.angle);
    return {Vec3(x, 0), Vec3(y, 0), Vec3(pivot + pose.move - x * pivot.x - y * pivot.y, 1)};
}

}  // namespace

// `data` is moved from, so the others read `m_data`, which must stay declared before `skin` and
// `bones`. The slots point into the shared data, which `m_data` keeps alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, Owner owner)
    : m_data(std::move(data)), skin(&m_data->defaultSkin()), bones(m_data->bones.size()) {
    for (int index = 0; const SlotData& slot : m_data->slots)
        slots.push_back({&slot, owner, slot.color, GetAttachment(index++, slot.attachmentName)});
}

const SkeletonData& Skeleton::data() const {
    if (!m_data) throw Error("the skeleton has no file");
    return *m_data;
}

int Skeleton::FindSlotIndex(std::string_view name) const {
    auto found = std::ranges::find_if(slots, [&](const SkeletonSlot& slot) { return slot.data->name == name; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name) {
    int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slots[index];
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
    // A name that neither skin has, as "none" usually is, ends in null, and that is how a slot
    // gets hidden.
    for (const Skin* source : {skin, &data().defaultSkin()})
        for (const auto& attachment : source->attachments[slot])
            if (attachment->name == name) return attachment;
    return nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    auto found = std::ranges::find(data().skins, name, &Skin::name);
    if (found == data().skins.end()) throw Error("there is no skin \"{}\"", name);
    skin = &*found;
    // An empty slot stays empty. One whose look is in neither the new skin nor the default one
    // becomes empty.
    for (int i = 0; i < std::ssize(slots); ++i)
        if (slots[i].attachment) slots[i].attachment = GetAttachment(i, slots[i].attachment->name);
}

// Values replace what is there and don't add to it, so where two animations key the same field,
// the one applied last wins.
void Skeleton::Apply(const SkeletalAnimation& animation, float time) {
    for (const auto& [bone, field, curve] : animation.bones) {
        BonePose& pose = bones[bone].keyed;
        Vec4 value = curve.At(time);
        switch (field) {
            case BoneField::move: pose.move = value; break;
            case BoneField::x: pose.move.x = value.x; break;
            case BoneField::y: pose.move.y = value.x; break;
            case BoneField::angle: pose.angle = value.x; break;
            case BoneField::scale: pose.scale = value; break;
        }
    }
    for (const auto& [index, field, curve, names] : animation.slots) {
        SkeletonSlot& slot = slots[index];
        switch (field) {
            // The curve's number is an index into `names`, with any fraction cut off.
            case SlotField::show: slot.attachment = GetAttachment(index, names[size_t(curve.NumberAt(time))]); break;
            case SlotField::color: slot.color = curve.ColorAt(time); break;
            case SlotField::alpha: slot.color.a = curve.NumberAt(time); break;
        }
    }
}

// Bones need nothing here, since `Settle` clears their keys. A slot that another running animation
// also keys gets its value back at that one's next `Apply`.
void Skeleton::Release(const SkeletalAnimation& animation) {
    for (const auto& timeline : animation.slots) {
        SkeletonSlot& slot = slots[timeline.slot];
        switch (timeline.field) {
            case SlotField::show: slot.attachment = GetAttachment(timeline.slot, slot.data->attachmentName); break;
            case SlotField::color: slot.color = slot.data->color; break;
            case SlotField::alpha: slot.color.a = slot.data->color.a; break;
        }
    }
}

void Skeleton::BeginMix(float seconds) {
    mixTime = 0;
    mixLength = seconds;
    // Starting from `shown` lets a mix that interrupts another go on without a jump.
    for (Bone& bone : bones) bone.mixFrom = bone.shown;
}

void Skeleton::Settle(float deltaTime) {
    mixTime += deltaTime;
    // With no mix, both times can be 0, and the comparison keeps `smoothstep` from dividing by
    // that length.
    float weight = mixTime < mixLength ? glm::smoothstep(0.0f, mixLength, mixTime) : 1;
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const BoneData& setup = m_data->bones[i];
        // The exchange leaves the setup pose behind, so a bone that nothing keys next time returns
        // to rest.
        BonePose goal = Lerp(bone.mixFrom, std::exchange(bone.keyed, {}), weight);
        if (setup.frequency > 0) {
            // An implicit step for the damping, which therefore never overshoots.
            float rate = 2 * pi * setup.frequency, step = std::min(deltaTime, 1 / rate);
            // The step is capped for stability: at 2 swings a second it is at most about 0.08
            // seconds, and a longer frame just moves the spring less far.
            bone.velocity = (bone.velocity + (goal - bone.shown) * (rate * rate * step)) *
                            (1 / (1 + 2 * setup.damping * rate * step));
            goal = bone.shown + bone.velocity * step;
        }
        bone.shown = goal;
        // Parents come first in the list, so the parent's matrix is already the one of this frame.
        glm::mat3x2 above = setup.parent < 0 ? glm::mat3x2(1) : bones[setup.parent].carry;
        bone.carry = above * PoseMatrix(bone.shown, setup.at);
    }
}

const Mesh& Skeleton::Deform(const Attachment& attachment) {
    deformed = attachment.mesh;
    const bool displaced = displacement && attachment.isMesh;
    // The copy's positions are cleared to serve as sums, so the loop below has to read the setup
    // positions from the attachment.
    for (Vec3& vertex : deformed.vertices) vertex = displaced ? Vec3(displacement(vertex), 0) : Vec3(0);
    // As the shares of a vertex add up to 1, bones that all move alike carry it exactly along with
    // them.
    for (const auto& [vertex, bone, share] : attachment.weights)
        deformed.vertices[vertex] += Vec3(Carry(bone, attachment.mesh.vertices[vertex]) * share, 0);
    return deformed;
}

void Skeleton::Draw(Batcher& batcher, const Mat4& pixelsToWorld, const Brush& brush) {
    for (const SkeletonSlot& slot : slots) {
        if (!slot.attachment || slot.color.a <= 0) continue;
        Brush own = brush;
        own.texture = slot.attachment->texture.get();
        own.color = brush.color * slot.color;
        // Otherwise the material of the brush that was passed in stays.
        if (slot.attachment->material) own.material = slot.attachment->material.get();
        batcher.DrawMesh(Deform(*slot.attachment), pixelsToWorld, own);
    }
}

}  // namespace quillabo
