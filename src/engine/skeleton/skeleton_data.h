// What a file in content/skeletons/ says: bones, slots, skins and animations. All who show it share it.
// Lengths are design pixels from the skeleton's origin, y up. docs/animation.md describes the file.
#pragma once

#include "engine/animation/clip.h"
#include "engine/render/mesh.h"

namespace quillabo {

class Material;

/// In the setup pose no bone is turned or scaled, so a bone is just a point to move, turn and scale about.
struct BoneData {
    std::string name;
    int parent = -1;
    Vec2 at{0};
    /// It pulls on mesh vertices within these radii: fully within the fraction `grip` of them, then less and less.
    Vec2 reach{0};
    float grip = 0;
    /// With a frequency (swings a second) it follows its keys on a spring; a damping of 1 ends the swinging.
    float frequency = 0, damping = 0;
};

/// A picture as a slot shows it: a rigid region, or a mesh whose vertices follow several bones.
struct Attachment {
    struct Weight {
        int vertex, bone;
        float share;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    /// None: that of the component.
    std::shared_ptr<Material> material;
    bool isMesh = false;
    /// In the setup pose.
    Mesh mesh;
    /// Each vertex's shares add up to 1; some may be negative.
    std::vector<Weight> weights;
};

using AttachmentList = std::vector<std::shared_ptr<const Attachment>>;

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    /// Empty: nothing.
    std::string attachmentName;
};

struct Skin {
    std::string name;
    /// By slot index.
    std::vector<AttachmentList> attachments;
};

struct SkeletalAnimation {
    enum class BoneField { move, x, y, angle, scale };
    enum class SlotField { show, color, alpha };

    struct BoneTimeline {
        int bone;
        BoneField field;
        Curve curve;
    };
    struct SlotTimeline {
        int slot;
        SlotField field;
        Curve curve;
        /// What the values of a `show` curve stand for.
        std::vector<std::string> names;
    };

    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEvent> events;
};

struct SkeletonData {
    /// content/skeletons/NAME.xml, through the world's cache. Throws, naming the file and line.
    static std::shared_ptr<const SkeletonData> Load(World& world, std::string_view name);

    /// Null if there is none.
    const SkeletalAnimation* FindAnimation(std::string_view name) const;
    /// Throws if there is none.
    int BoneIndex(std::string_view name) const;
    const Skin& defaultSkin() const { return skins.front(); }

    /// Parents come before their children; the first is "root".
    std::vector<BoneData> bones;
    /// From back to front.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<SkeletalAnimation> animations;
    /// The seconds over which one animation gives way to the next.
    float mix = 0;
};

template <>
struct Value<std::shared_ptr<const SkeletonData>> {
    static std::shared_ptr<const SkeletonData> Parse(std::string_view name, const ReadContext& context) {
        return SkeletonData::Load(context.world, name);
    }
};

}  // namespace quillabo
