// The part of the rig builder that makes slots, with their displays and drop targets.
#include "core/bone2d/canvas_displays.h"
#include "core/bone2d/grid_mesh.h"
#include "core/bone2d/rig_builder.h"
#include "core/bone2d/world_displays.h"
#include "engine/physics/collider.h"

namespace quillabo::Bone2D {
namespace {

/// In world units: what a small child's finger can be expected to hit.
constexpr float smallestTarget = 1.1f;
// AddMesh refuses a grid that has more cells than this along either axis.
constexpr int mostCells = 64;

bool IsDisplay(const XmlNode& node) {
    return node.name == "Display" || node.name == "Mesh";
}

/// The upright rectangle around a display's picture, in its slot's space.
Rect PictureBounds(const Object& display) {
    // Serves only for its bounds(): the vertices are copied into it and placed there, so the
    // display keeps its own shape.
    Mesh placed;
    display.ForEach<Display>([&](Display& picture) { placed.vertices = picture.mesh().vertices; });
    // A display without a picture counts as one point, which gives a rectangle of no size at the
    // display's position.
    if (placed.vertices.empty()) placed.vertices.emplace_back(0);
    // The local scale can be left out: AddDisplay hands a picture's scale to its quad or mesh, and
    // sets it on the object only where there is no picture.
    for (Vec3& vertex : placed.vertices)
        vertex = display.localPosition() + Vec3(Rotated(vertex, display.localAngle()), 0);
    return placed.bounds();
}

}  // namespace

// The order of the steps counts. The armature is set before the blend mode, which needs it; the
// displays exist before one is chosen; and the target comes last, since it is measured from the
// display that is shown.
void RigBuilder::AddSlot(Object& parent, const XmlNode& node) {
    node.Allow({"name", "image", "at", "angle", "scale", "color", "alpha", "blend", "display", "bone", "inherit",
                "target", "targetAt"});
    std::string name = node.Text("name");
    // Names are unique in the whole rig, not just under one bone.
    if (std::ranges::count(armature.slots, name, [](const Ref<Slot>& slot) { return slot->name(); }) > 0)
        node.Fail("is the second slot called {}", name);

    Object& object = AddChild(node.Has("bone") ? BoneNamed(node.Text("bone")) : parent, name);
    object.setLocalPosition({node.Get("at", ParseVec2, Vec2(0)), 0});
    Slot& slot = *object.Add<Slot>();
    slot.armature = armature;
    // Read before the slot is added, so it equals the slot's index in the list: 0 for the first.
    slot.zOrder = static_cast<int>(armature.slots.size());
    armature.slots.push_back(slot);
    slot.color = node.Get("color", ParseColor, Color::white);
    // `alpha` replaces the alpha that came with `color`. An Ingredient that gives none starts out
    // invisible.
    slot.color.a = node.Float("alpha", node.name == "Ingredient" ? 0 : slot.color.a);
    // There are no displays to blend yet; Slot::Start applies any mode but Normal to them.
    slot.setBlendMode(BlendModeNamed(node.Text("blend", "")));
    // Resolved later, since the slot it names may not be built yet. The lambda holds references,
    // so the slot and the XML node must both outlive the wait.
    if (node.Has("inherit"))
        scene.Later(node, [&slot, &node] {
            slot.inheritSlot = ReadContext{slot.world(), slot.object()}.Resolve(node.Text("inherit"));
        });

    // The displays must be the first children: a display's index is its place among them.
    if (node.Has("image")) AddDisplay(slot, node, node);
    // The slot's own `image` is display 0 and these follow in file order: an image and two Display
    // elements make 0, 1 and 2. Under skins, each container counts for itself.
    for (const XmlNode& child : node.children)
        if (IsDisplay(child)) child.Blame("", [&] { AddDisplay(slot, node, child); });
    for (const XmlNode& child : node.children)
        if (!IsDisplay(child)) scene.AddContent(object, child);
    // AddDisplay leaves each display inactive, and this switches the chosen one on. With -1 they
    // all stay hidden.
    slot.setDisplayIndex(node.Int("display", 0));
    if (node.Has("target")) AddTarget(slot, node);
}

/// `node` is the slot's own element for the display that its `image` stands for.
void RigBuilder::AddDisplay(Slot& slot, const XmlNode& slotNode, const XmlNode& node) {
    // A Mesh has its attributes checked in AddMesh, and the slot's own element was checked in
    // AddSlot.
    if (node.name == "Display") node.Allow({"name", "image", "at", "angle", "scale", "skin"});
    Ref<Object> container = slot.object();
    // With two or more skins, a display that names none goes to the "default" container. That name
    // is accepted even if the rig does not list it. The first display of a skin creates its
    // container.
    if (std::string skin = node.Text("skin", "default"); armature.skins.size() >= 2 || node.Has("skin")) {
        if (skin != "default" && std::ranges::count(armature.skins, skin) == 0) node.Fail("has an unknown skin");
        container = slot.object().TryFind(skin);
        if (!container) container = AddChild(slot.object(), skin);
    }

    // Counted before the child is added, so it is the new display's own place. In a slot called
    // arm the default names run arm, arm_1, arm_2.
    int index = container->childCount();
    std::string name = index == 0 ? slot.name() : fmt::format("{}_{}", slot.name(), index);
    Object& display = AddChild(*container, node.Text("name", name));
    display.SetActive(false);
    // The slot's own `at` has already moved the slot's object; using it here too would count it
    // twice.
    if (IsDisplay(node)) display.setLocalPosition(node.Get("at", ParseVec3, Vec3(0)));
    // The slot's `angle` and `scale` are not set on its object but serve as defaults for its
    // displays. A display's own value replaces them and is not added: 10 in a slot of 30 gives 10.
    display.setLocalAngle(node.Float("angle", slotNode.Float("angle", 0)));
    Vec2 stretch = node.Get("scale", ParseVec2, slotNode.Get("scale", ParseVec2, Vec2(1)));

    if (node.name == "Mesh") {
        AddMesh(display, node, stretch);
    } else if (node.Has("image")) {
        AddQuad(display, node, stretch);
    } else {
        // With no picture to stretch, the scale goes on the object and so reaches the content
        // below it.
        display.setLocalScale({stretch, 1});
    }
    if (IsDisplay(node))
        for (const XmlNode& child : node.children) scene.AddContent(display, child);

    // Looked up after the content is in, since that may be what brings the component. A nested rig
    // is linked both ways; otherwise only the kind that suits the rig is listed, graphics on a
    // canvas and renderers in the world.
    if (Ref<Armature> son = display.Get<Armature>()) {
        son->parentArmature = armature;
        armature.sonArmatures.push_back(son);
    } else if (Ref<Graphic> graphic = display.Get<Graphic>(); graphic && armature.isCanvas) {
        armature.uiAttachments.push_back(graphic);
    } else if (Ref<Renderer> renderer = display.Get<Renderer>(); renderer && !armature.isCanvas) {
        armature.attachments.push_back(renderer);
    }
}

void RigBuilder::AddQuad(Object& display, const XmlNode& node, Vec2 stretch) {
    QuadDisplay& quad = armature.isCanvas ? static_cast<QuadDisplay&>(*display.Add<UIFrame>())
                                          : static_cast<QuadDisplay&>(*display.Add<SpriteFrame>());
    quad.textureFrames = armature.textureFrames;
    quad.stretch = stretch;
    quad.setFrame(armature.textureFrames->Add(scene.world, node.Text("image")));
}

void RigBuilder::AddMesh(Object& display, const XmlNode& node, Vec2 stretch) {
    node.Allow({"name", "image", "at", "angle", "scale", "skin", "grid", "bones", "controls", "collider"});
    MeshDisplay& mesh = armature.isCanvas ? static_cast<MeshDisplay&>(*display.Add<UIMesh>())
                                          : static_cast<MeshDisplay&>(*display.Add<SpriteMesh>());
    mesh.setFrame(armature.textureFrames->Add(scene.world, node.Text("image")));

    Vec2 cells = node.Get("grid", ParseVec2);
    // Rounding and clamping must change nothing: 2.4 would become 2, 0 would become 1 and 65 would
    // become 64, so each of them fails.
    if (cells != glm::clamp(glm::round(cells), Vec2(1), Vec2(mostCells)))
        node.Fail("needs a grid of 1 to {} cells each way", mostCells);
    Rect outline = mesh.frame()->Outline();
    // The outline is in design pixels. In the world this also divides it by pixelsPerUnit; on a
    // canvas only the stretch counts.
    stretch *= unitsPerPixel();
    MakeGrid(mesh, Rect::Between(outline.min() * stretch, outline.max() * stretch), cells);
    if (node.Bool("collider", false)) mesh.edges = GridHull(cells);

    std::string bones = node.Text("bones", "");
    for (std::string_view bone : Split(bones, ',')) mesh.bones.push_back(BoneNamed(bone));
    if (!mesh.bones.empty()) BindToBones(mesh, display, root);

    if (!node.Bool("controls", false)) return;
    // One child for each vertex, in the same order, so that control i belongs to vertex i.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.vertControlTrans.push_back(AddChild(display, fmt::format("v{}", i)));
    mesh.Reshape(mesh.vertices);
}

// The target is an object of its own, since a finished rub destroys it; and it is no child of the display, which
// scripts scale to nothing.
void RigBuilder::AddTarget(Slot& slot, const XmlNode& node) {
    // If no display is shown, the picture is empty and a "fit" target has the smallest size, at
    // the slot's origin.
    Rect picture = slot.currentDisplay() ? PictureBounds(*slot.currentDisplay()) : Rect();
    Object& target = AddChild(slot.object(), "target");
    target.layer = Layer::HandleTarget;
    target.setLocalPosition({node.Get("targetAt", ParseVec2, picture.center()), 0});

    // The minimum comes to 1.1 units in the world and 1.1 * pixelsPerUnit pixels on a canvas. Each
    // axis is widened by itself: a picture of 3 by 0.5 units gets a target of 3 by 1.1.
    Vec2 padded = glm::max(picture.size(), Vec2(smallestTarget * pixelsPerUnit * unitsPerPixel()));
    BoxCollider& collider = *target.Add<BoxCollider>();
    // A size written in the file is taken as it is, even below the minimum.
    collider.size = node.Text("target") == "fit" ? padded : node.Get("target", ParseVec2);
    collider.isTrigger = true;
}

}  // namespace quillabo::Bone2D
