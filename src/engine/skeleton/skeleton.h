// One posed copy of a skeleton file: where its bones are and what its slots show.
#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace quillabo {

class Batcher;
struct Brush;

/// How far a bone is from the setup pose, in its parent's terms.
struct BonePose {
    Vec2 move{0};
    float angle = 0;
    Vec2 scale{1};

    BonePose operator+(const BonePose& o) const { return {move + o.move, angle + o.angle, scale + o.scale}; }
    BonePose operator-(const BonePose& o) const { return {move - o.move, angle - o.angle, scale - o.scale}; }
    BonePose operator*(float f) const { return {move * f, angle * f, scale * f}; }
};

/// It lives as long as its owner, the component that shows the skeleton.
struct SkeletonSlot {
    const SlotData* data = nullptr;
    Owner owner;
    Color color;
    /// Null shows nothing.
    std::shared_ptr<const Attachment> attachment;
};

class Skeleton {
public:
    Skeleton() = default;
    Skeleton(std::shared_ptr<const SkeletonData> data, Owner owner);

    /// Throws if there is no file yet.
    const SkeletonData& data() const;
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }

    /// In the order of the data's.
    std::vector<SkeletonSlot> slots;
    /// Negative mirrors it.
    Vec2 scale{1};
    /// If set, moves the vertices of meshes on from where the bones have put them. It is given the setup position.
    std::function<Vec2(Vec2)> displacement;

    /// -1 if there is none.
    int FindSlotIndex(std::string_view name) const;
    /// Null if there is none.
    SkeletonSlot* FindSlot(std::string_view name);
    /// From the current skin, else from the default one; null if neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view name) const;
    /// Each slot goes on to the new skin's attachment of the name that it shows. Throws if there is no such skin.
    void SetSkin(std::string_view name);

    /// Takes a point of the setup pose to where that bone has carried it.
    Vec2 Carry(int bone, Vec2 point) const { return bones[bone].carry * Vec3(point, 1) * scale; }

    /// Lays an animation over the pose that is being put together for the next `Settle`.
    void Apply(const SkeletalAnimation& animation, float time);
    /// Gives back to the setup pose what the animation has changed in slots.
    void Release(const SkeletalAnimation& animation);
    /// For the next seconds the bones ease from where they are now to where they are posed.
    void BeginMix(float seconds);
    /// Moves the bones to the pose, and starts the next one from the setup pose.
    void Settle(float deltaTime);

    /// The triangles of an attachment as posed. They last until the next call.
    const Mesh& Deform(const Attachment& attachment);
    void Draw(Batcher& batcher, const Mat4& pixelsToWorld, const Brush& brush);

private:
    struct Bone {
        BonePose keyed, shown, mixFrom, velocity{.scale = Vec2(0)};
        glm::mat3x2 carry{1};
    };

    std::shared_ptr<const SkeletonData> m_data;
    const Skin* skin = nullptr;
    std::vector<Bone> bones;
    float mixTime = 0, mixLength = 0;
    Mesh deformed;
};

}  // namespace quillabo
