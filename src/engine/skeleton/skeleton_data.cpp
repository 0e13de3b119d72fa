/*
 * Reads a skeleton's XML into the data that its players share. `Load` runs a `SkeletonReader`
 * inside the content cache, and the reader goes through the elements once, from top to bottom,
 * looking names up in what it has read so far. So a bone must stand before the slots that hang on
 * it or are pulled by it, and a slot before the skins and animations that name it. Pictures are
 * cut and weighed here too, which leaves only the weighted sums for each frame.
 */
#include "engine/skeleton/skeleton_data.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/content.h"
#include "engine/assets/xml.h"
#include "engine/render/render_assets.h"
#include "engine/scene/world.h"
#include "engine/skeleton/grid_mesh.h"

namespace quillabo {
namespace {

constexpr float usualMix = 0.12f;
constexpr int mostCells = 64;
constexpr float fastestSpring = 10;  // A stiffer one would swing further with every frame.

// Gives the position of the first item with that name, and throws if there is none, so callers can
// use the result as an index unchecked.
int IndexOf(const auto& items, std::string_view name, std::string_view kind) {
    auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    if (found == items.end()) throw Error("there is no {} \"{}\"", kind, name);
    return static_cast<int>(found - items.begin());
}

// Good for one file, since `Read` moves the collected data out.
class SkeletonReader {
public:
    explicit SkeletonReader(World& world) : world(world) {}

    SkeletonData Read(const XmlNode& root) {
        root.Allow({"mix"});
        data.mix = root.Float("mix", usualMix);
        // Both exist before any element is read: top-level bones take bone 0 as their parent, and
        // slots put their looks into the first skin.
        data.bones.push_back({.name = "root"});
        data.skins.push_back({.name = "default"});
        for (const XmlNode& node : root.children) node.Blame("", [&] { ReadElement(node); });
        // A skin may stand before some of the slots. Without the padding `Skeleton::GetAttachment`
        // would index past the end of its list for those.
        for (Skin& skin : data.skins) skin.attachments.resize(data.slots.size());
        // A member isn't moved by a plain return, so the move is spelled out to save a copy.
        return std::move(data);
    }

private:
    void ReadElement(const XmlNode& node) {
        if (node.name == "Bone") return ReadBone(node, 0);
        if (node.name == "Slot") return ReadSlot(node);
        if (node.name == "Skin") return ReadSkin(node);
        if (node.name == "Animation") return ReadAnimation(node);
        node.Fail("does not belong in a skeleton");
    }

    // Adds the bone and then its children, depth first, which gives the order that
    // `Skeleton::Settle` relies on. A bone without `at` sits on its parent's point, and `at`
    // itself counts from the skeleton's origin, not from the parent.
    void ReadBone(const XmlNode& node, int parent) {
        if (node.name != "Bone") node.Fail("should be <Bone>");
        node.Allow({"name", "at", "reach", "grip", "spring"});
        Vec2 spring = node.Get("spring", ParseVec2, Vec2(0));
        BoneData bone{.name = node.Text("name"),
                      .parent = parent,
                      .at = node.Get("at", ParseVec2, data.bones[parent].at),
                      .reach = node.Get("reach", ParseVec2, Vec2(0)),
                      .grip = node.Float("grip", 0),
                      .frequency = spring.x,
                      .damping = spring.y};
        // At 1 the fade in `Pull` would have no width, and `smoothstep` is undefined for equal
        // edges.
        if (bone.grip < 0 || bone.grip >= 1) node.Fail("needs a grip from 0 to below 1");
        // Anything that clamping would change is out of range: 12 swings become 10, differ from
        // what was given, and are refused.
        if (spring != glm::clamp(spring, Vec2(0), Vec2(fastestSpring, 1)))
            node.Fail("needs a spring of up to {} swings a second and a damping of up to 1", fastestSpring);
        // "root" is in the list already, so no bone in a file can take that name.
        if (std::ranges::count(data.bones, bone.name, &BoneData::name)) node.Fail("repeats the name {}", bone.name);

        int index = static_cast<int>(data.bones.size());
        data.bones.push_back(std::move(bone));
        // The parent goes down as an index because a reference into the vector would dangle once
        // it grows.
        for (const XmlNode& child : node.children) ReadBone(child, index);
    }

    void ReadSlot(const XmlNode& node) {
        SlotData slot{.name = node.Text("name"),
                      .bone = data.BoneIndex(node.Text("bone", "root")),
                      .color = node.Get("color", ParseColor, Color::white)};
        // `alpha` wins over the alpha that came with `color`.
        slot.color.a = node.Float("alpha", slot.color.a);
        // One list is added for each slot, even an empty one, so that the default skin's lists and
        // the slots keep the same indices.
        const AttachmentList& looks = data.skins.front().attachments.emplace_back(ReadLooks(node, slot.bone));
        // A slot starts with its first look unless told otherwise: "open,shut" starts as "open".
        // Without an image it starts empty.
        slot.attachmentName = node.Text("show", looks.empty() ? "" : looks.front()->name);
        if (!slot.attachmentName.empty()) CheckLook(looks, slot.attachmentName);
        data.slots.push_back(std::move(slot));
    }

    void ReadSkin(const XmlNode& node) {
        node.Allow({"name"});
        // Slots that the skin leaves out keep empty lists, and `Skeleton::GetAttachment` then
        // falls back to the default skin.
        Skin skin{node.Text("name"), std::vector<AttachmentList>(data.slots.size())};
        for (const XmlNode& child : node.children) {
            int slot = IndexOf(data.slots, child.Text("name"), "slot");
            // The looks are held by the slot's own bone; a `bone` attribute given here is not
            // read.
            skin.attachments[slot] = ReadLooks(child, data.slots[slot].bone);
        }
        data.skins.push_back(std::move(skin));
    }

    // "none" passes without a look of that name, as the way to show nothing.
    static void CheckLook(const AttachmentList& looks, const std::string& name) {
        if (name != "none" && !std::ranges::count(looks, name, &Attachment::name))
            throw Error("the slot has no look \"{}\"", name);
    }

    AttachmentList ReadLooks(const XmlNode& node, int bone) {
        node.Allow(
            {"name", "bone", "color", "alpha", "show", "image", "looks", "at", "angle", "scale", "mesh", "bones"});
        AttachmentList looks;
        if (!node.Has("image")) return looks;
        std::string names = node.Text("looks", node.Text("name"));
        for (std::string_view name : Split(names, ',')) {
            std::string image = node.Text("image");
            // With the looks "open,shut", the image "mouth_*" loads "mouth_open" and "mouth_shut".
            // Only the first star is replaced, and without one all the looks show the same
            // picture.
            if (size_t star = image.find('*'); star != image.npos) image.replace(star, 1, name);
            looks.push_back(ReadAttachment(node, name, *LoadSprite(world, image), bone));
        }
        return looks;
    }

    std::shared_ptr<Attachment> ReadAttachment(const XmlNode& node, std::string_view name, const Sprite& picture,
                                               int bone) const {
        // Without `mesh` the picture is a single cell, which is two triangles.
        Vec2 cells = node.Get("mesh", ParseVec2, Vec2(1));
        if (cells != glm::clamp(cells, 1.0f, float(mostCells))) node.Fail("needs 1 to {} cells each way", mostCells);
        // The calls multiply from the right, so a point is scaled first, then turned, then moved.
        // With a scale of 2, an angle of 90 and `at` 10,0, the pixel (3, 0) goes to (6, 0), (0, 6)
        // and at last (10, 6).
        Mat4 placement = glm::translate(Mat4(1), Vec3(node.Get("at", ParseVec2, data.bones[bone].at), 0));
        placement = glm::rotate(placement, glm::radians(node.Float("angle", 0)), Vec3(0, 0, 1));
        placement = glm::scale(placement, Vec3(node.Get("scale", ParseVec2, Vec2(1)), 1));

        auto attachment = std::make_shared<Attachment>();
        attachment->name = name;
        attachment->texture = picture.texture();
        // Having the attribute is what counts, even for a single cell; it lets `Skeleton::Deform`
        // apply the displacement.
        attachment->isMesh = node.Has("mesh");
        attachment->mesh = MakeGrid(picture, cells, placement);
        attachment->weights = WeighVertices(attachment->mesh, data.bones, PullingBones(node), bone);
        return attachment;
    }

    /// Those that a mesh lists, or else all that have a reach.
    std::vector<int> PullingBones(const XmlNode& node) const {
        // Both radii must be positive, since `Pull` divides by them.
        auto reaches = [&](int bone) { return data.bones[bone].reach.x > 0 && data.bones[bone].reach.y > 0; };
        std::vector<int> bones;
        // With neither attribute the list stays empty, and the picture follows its holder rigidly.
        if (const std::string* names = node.Attribute("bones")) {
            for (std::string_view name : Split(*names, ','))
                if (!reaches(bones.emplace_back(data.BoneIndex(name)))) node.Fail("lists {}, which has no reach", name);
        } else if (node.Has("mesh")) {
            for (int bone = 0; bone < std::ssize(data.bones); ++bone)
                if (reaches(bone)) bones.push_back(bone);
        }
        return bones;
    }

    void ReadAnimation(const XmlNode& node) {
        node.Allow({"name", "length"});
        SkeletalAnimation animation{.name = node.Text("name"), .duration = node.Float("length", 1)};
        if (animation.duration <= 0) node.Fail("needs a length above 0");
        for (const XmlNode& child : node.children) {
            if (child.name == "Event") {
                animation.events.push_back(AnimationEvent::Read(child));
                continue;
            }
            if (child.name != "Bone" && child.name != "Slot") child.Fail("should be <Bone>, <Slot> or <Event>");
            // The two readers share one signature, so a single loop serves both. Each target gets
            // a timeline for each attribute but `name`: "left,right" with `angle` and `scale`
            // makes four.
            auto read = child.name == "Bone" ? &SkeletonReader::ReadBoneKeys : &SkeletonReader::ReadSlotKeys;
            std::string targets = child.Text("name");
            for (std::string_view target : Split(targets, ','))
                for (const XmlAttribute& keys : child.attributes)
                    if (keys.name != "name") child.Blame(keys.name, [&] { (this->*read)(animation, target, keys); });
        }
        data.animations.push_back(std::move(animation));
    }

    void ReadBoneKeys(SkeletalAnimation& animation, std::string_view bone, const XmlAttribute& keys) const {
        using Field = SkeletalAnimation::BoneField;
        animation.bones.push_back({data.BoneIndex(bone), Field(ParseChoice(keys.name, enumNames<Field>)),
                                   Curve::Parse(keys.value, animation.duration)});
    }

    void ReadSlotKeys(SkeletalAnimation& animation, std::string_view slot, const XmlAttribute& keys) const {
        using Field = SkeletalAnimation::SlotField;
        auto& timeline = animation.slots.emplace_back();
        timeline.slot = IndexOf(data.slots, slot, "slot");
        timeline.field = Field(ParseChoice(keys.name, enumNames<Field>));
        // For `show` the curve holds indices into `timeline.names`, which the parsing fills.
        timeline.curve = timeline.field == Field::show
                             ? Curve::ParseNames(keys.value, animation.duration, timeline.names)
                             : Curve::Parse(keys.value, animation.duration);
        // Looks are checked in the default skin alone, so one that only another skin has can't be
        // keyed. For other fields `names` is empty.
        for (const std::string& name : timeline.names) CheckLook(data.defaultSkin().attachments[timeline.slot], name);
    }

    World& world;
    SkeletonData data;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    // The XML is read inside the callback, so a result from the cache costs no parsing.
    return content.Cached<const SkeletonData>(name, [&] {
        auto root = LoadXml(content, fmt::format("skeletons/{}.xml", name));
        return std::make_shared<SkeletonData>(SkeletonReader(world).Read(*root));
    });
}

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    auto found = std::ranges::find(animations, name, &SkeletalAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

int SkeletonData::BoneIndex(std::string_view name) const {
    return IndexOf(bones, name, "bone");
}

}  // namespace quillabo
