// Expands a <Rig> element into bones, slots, displays, drop targets, frames, clips and the setup pose, on the object
// that it stands in. docs/rigs.md describes the format.
#pragma once

#include "core/bone2d/armature.h"
#include "engine/scene/scene_builder.h"

namespace quillabo::Bone2D {

class MeshDisplay;

class RigBuilder {
public:
    static void Expand(SceneBuilder& scene, Object& object, const XmlNode& element);

    RigBuilder(SceneBuilder& scene, Object& root);

private:
    // rig_builder.cpp
    void ReadSettings(const XmlNode& node);
    void AddContent(Object& parent, const XmlNode& element);
    void AddBone(Object& parent, const XmlNode& node);
    Object& AddChild(Object& parent, std::string name);
    Object& BoneNamed(std::string_view name) const;
    void Finish();
    void AddClip(XmlNode node);
    void RecordPose();

    // rig_builder_slots.cpp
    void AddSlot(Object& parent, const XmlNode& node);
    void AddDisplay(Slot& slot, const XmlNode& slotNode, const XmlNode& node);
    void AddQuad(Object& display, const XmlNode& node, Vec2 stretch);
    void AddMesh(Object& display, const XmlNode& node, Vec2 stretch);
    void AddTarget(Slot& slot, const XmlNode& node);
    /// Lengths in the file are world units; on a canvas they are pixels.
    float unitsPerPixel() const { return armature.isCanvas ? 1 : 1 / pixelsPerUnit; }

    SceneBuilder& scene;
    Object& root;
    Armature& armature;
    /// The <Rig> of the file, if there is one, and the one in the scene.
    std::vector<const XmlNode*> sources;
    std::vector<const XmlNode*> clips;
};

}  // namespace quillabo::Bone2D
