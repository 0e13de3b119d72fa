/*
 * Builds an armature from a <Rig> element and, if it names one, a rig file. Expand reads the early
 * settings of both sources, then walks their content, adding bones and slots as it meets them and
 * setting clips aside. Finish runs later: it adds the clips, records the setup pose, and only then
 * applies the remaining attributes. The builder's lists of sources and clips are pointers to XML
 * nodes, which must outlive it.
 */
#include "core/bone2d/rig_builder.h"

#include "core/bone2d/anim_event.h"
#include "core/bone2d/bone.h"
#include "core/bone2d/mesh_display.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"

namespace quillabo::Bone2D {
namespace {

/// These shape what is built. Any other attribute of a <Rig> is a field of its armature.
constexpr std::string_view earlySettings[] = {"file", "frames", "skins", "zSpace", "play"};

// The object must lie below the root, whose own name is left out: a hand in an arm in a body gives
// "body/arm/hand".
std::string PathFrom(const Object& root, const Object& object) {
    return object.holder() == &root ? object.name : PathFrom(root, *object.holder()) + "/" + object.name;
}

/// A nested rig's slots must all lie between two of the outer one's.
void FitNestedRigs(Armature& armature) {
    for (const Ref<Armature>& son : armature.sonArmatures) {
        // With an outer spacing of 1, a son with 3 slots gets 0.25, so its slots span less than 1.
        // This comes before the recursion, since the son's own sons divide the new value.
        son->zSpace = armature.zSpace / static_cast<float>(son->slots.size() + 1);
        FitNestedRigs(*son);
    }
    armature.ResetSlotZOrder();
}

PoseData::DisplayData DisplayPose(Component& display) {
    // A cast across to a sibling base, as a display is both a component and a shape. What is no
    // mesh gets the default record, of type IMG without vertices.
    auto* mesh = dynamic_cast<MeshDisplay*>(&display);
    if (!mesh) return {};
    return {.vertex = mesh->vertices, .type = PoseData::DisplayType::MESH};
}

}  // namespace

QUILLABO_SCENE_ELEMENT("Rig", RigBuilder::Expand);

void RigBuilder::Expand(SceneBuilder& scene, Object& object, const XmlNode& element) {
    if (object.Get<Armature>()) element.Fail("is the second on its object");
    auto rig = std::make_shared<RigBuilder>(scene, object);
    if (element.Has("file")) {
        std::string file = fmt::format("rigs/{}.xml", element.Text("file"));
        // The scene keeps the parsed file, because `sources`, `clips` and the later steps point
        // into its nodes.
        const XmlNode& node = scene.Keep(LoadXml(scene.world.Get<Content>(), file));
        if (node.name != "Rig" || node.Has("file")) node.Fail("should be a <Rig> that names no other file");
        rig->sources.push_back(&node);
    }
    // The element comes after the file, so where both set the same thing, the element's value
    // wins.
    rig->sources.push_back(&element);

    // The settings of both sources are read before either's content is built.
    for (const XmlNode* source : rig->sources) source->Blame("", [&] { rig->ReadSettings(*source); });
    for (const XmlNode* source : rig->sources)
        for (const XmlNode& child : source->children) rig->AddContent(object, child);
    FitNestedRigs(rig->armature);
    // The lambda shares ownership of the builder, which would otherwise be gone by the time Finish
    // runs.
    scene.Later(element, [rig] { rig->Finish(); });
}

RigBuilder::RigBuilder(SceneBuilder& scene, Object& root) : scene(scene), root(root), armature(*root.Add<Armature>()) {
    // Has to be set before the first child is made, as AddChild takes the layer from it.
    armature.isCanvas = root.layer == Layer::UI;
    armature.textureFrames = std::make_shared<TextureFrames>();
    armature.setAnimator(root.Add<Animator>());
    armature.animator()->playOnEnable = false;
}

void RigBuilder::ReadSettings(const XmlNode& node) {
    // The present value is the default, so a source without zSpace keeps the one before it. Skins
    // and frames add up instead.
    armature.zSpace = node.Float("zSpace", armature.zSpace);
    std::string skins = node.Text("skins", ""), frames = node.Text("frames", "");
    for (std::string_view skin : Split(skins, ',')) armature.skins.emplace_back(skin);
    for (std::string_view picture : Split(frames, ',')) armature.textureFrames->Add(scene.world, picture);
}

void RigBuilder::AddContent(Object& parent, const XmlNode& element) {
    element.Blame("", [&] {
        if (element.name == "Bone") {
            AddBone(parent, element);
        } else if (element.name == "Slot" || element.name == "Ingredient") {
            AddSlot(parent, element);
        } else if (element.name == "Clip") {
            // Set aside until Finish, when the bones and slots that its tracks name are there.
            clips.push_back(&element);
        } else {
            scene.AddContent(parent, element);
        }
    });
}

void RigBuilder::AddBone(Object& parent, const XmlNode& node) {
    Object& bone = AddChild(parent, node.Text("name"));
    // Added before its children, so a parent precedes them in `bones`; the pose is recorded in
    // this order.
    armature.bones.push_back(bone);
    for (const XmlAttribute& attribute : node.attributes) {
        if (!attribute.name.starts_with("inherit")) {
            node.Blame(attribute.name, [&] { scene.SetField(bone, attribute.name, attribute.value); });
            continue;
        }
        // Put off, so the attribute can name an object that is built after this bone. The captured
        // attribute and bone are references and must last until then.
        scene.Later(node, [&attribute, &bone, inheriting = bone.GetOrAdd<Bone>()] {
            Entity* entity = inheriting.get();
            entity->description().Set(entity, attribute.name, attribute.value, {bone.world(), bone});
        });
    }
    for (const XmlNode& child : node.children) AddContent(bone, child);
}

Object& RigBuilder::AddChild(Object& parent, std::string name) {
    Object& child = *scene.world.Create(std::move(name), parent);
    if (armature.isCanvas) child.layer = Layer::UI;
    return child;
}

Object& RigBuilder::BoneNamed(std::string_view name) const {
    // Where names repeat, the first bone added wins.
    for (const Ref<Object>& bone : armature.bones)
        if (bone->name == name) return *bone;
    throw Error("there is no bone {} above this line", name);
}

void RigBuilder::Finish() {
    // Clips come first, since "play" below is looked up among the names that AddClip lists.
    for (const XmlNode* clip : clips) clip->Blame("", [&] { AddClip(*clip); });
    // Recorded before the attributes below are applied, so it holds the slots as their elements
    // set them up.
    RecordPose();

    for (const XmlNode* source : sources) {
        for (const auto& [key, value] : source->attributes) {
            if (std::ranges::count(earlySettings, key) > 0) continue;
            Entity* entity = &armature;
            source->Blame(key, [&] { entity->description().Set(entity, key, value, {scene.world, root}); });
        }
        // Checked by reading the name back: if it differs, the armature did not take the skin.
        if (source->Has("skin") && source->Text("skin") != armature.skinName()) source->Fail("has no such skin");
        if (!source->Has("play")) continue;
        // A source with "play" replaces the choice of the one before; a negative index means that
        // no clip has that name.
        armature.m_AnimIndex = static_cast<float>(armature.GetAnimationIndex(source->Text("play")));
        if (armature.m_AnimIndex < 0) source->Fail("has no clip {} to play", source->Text("play"));
    }
    // Comes last, so that the slots show the attributes just applied.
    for (const Ref<Slot>& slot : armature.slots) slot->UpdateSlot();
}

/// A rig's tracks may name a bone or a slot instead of a path, and its events need not name a method.
void RigBuilder::AddClip(XmlNode node) {
    // The node is a copy, so these changes leave the source's XML as it was.
    for (XmlNode& child : node.children) {
        if (child.name == "Event" && !child.Has("call")) {
            child.attributes.push_back({"call", "OnAnimEvent"});
            root.GetOrAdd<AnimEvent>();
        }
        for (XmlAttribute& attribute : child.attributes) {
            if (attribute.name == "bone") {
                // Replaces the name and the value together, so the clip reads an ordinary path.
                child.Blame("bone", [&] { attribute = {"path", PathFrom(root, BoneNamed(attribute.value))}; });
            } else if (attribute.name == "slot") {
                Ref<Slot> slot = armature.GetSlot(attribute.value);
                if (!slot) child.Fail("there is no slot {}", attribute.value);
                attribute = {"path", PathFrom(root, slot->object())};
            }
        }
    }
    auto clip = std::make_shared<Clip>();
    clip->Read(node, root);
    // Name and clip are appended together, so both lists keep the same order.
    armature.anims.push_back(node.Text("name"));
    armature.animator()->clips.push_back(std::move(clip));
}

void RigBuilder::RecordPose() {
    PoseData& pose = armature.poseData;
    for (const Ref<Object>& bone : armature.bones) {
        Vec3 at = bone->localPosition(), scale = bone->localScale();
        pose.boneDatas.push_back({at.x, at.y, bone->localAngle(), scale.x, scale.y});
    }
    for (const Ref<Slot>& slot : armature.slots) pose.slotDatas.push_back({slot->color, slot->displayIndex()});
    // Both kinds of display go into one list, the world's before the canvas's; whoever reads it by
    // index has to count in that order.
    for (const Ref<Renderer>& display : armature.attachments) pose.displayDatas.push_back(DisplayPose(*display));
    for (const Ref<Graphic>& display : armature.uiAttachments) pose.displayDatas.push_back(DisplayPose(*display));
}

}  // namespace quillabo::Bone2D
