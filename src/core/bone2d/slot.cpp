/*
 * Keeps one display of a slot switched on and tinted. Animations write the float fields, which
 * UpdateSlot takes over into `shownIndex` and `depthOffset` once they rest on whole numbers; the
 * setters write both forms so that they agree. UpdateCurrentDisplay swaps the display and stores
 * its components in `current`, from which UpdateDisplayColor picks the one to tint. Blending goes
 * another way: it replaces the materials of everything below the slot.
 */
#include "core/bone2d/slot.h"

#include "core/bone2d/armature.h"
#include "core/bone2d/bone.h"
#include "core/bone2d/canvas_displays.h"
#include "core/bone2d/world_displays.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo::Bone2D {
namespace {

constexpr const char *defaultSkin = "default", *instanceEnding = " (Instance)";

/// An animated number counts only while it rests on a whole one.
std::optional<int> Settled(float value) {
    // 2.00005 settles as 2, while 2.4 gives nothing. The limit keeps the cast within the range of
    // an int, and NaN fails the comparison.
    constexpr float tolerance = 1e-4f, limit = 1e6f;
    float whole = std::round(value);
    if (std::abs(value - whole) <= tolerance && std::abs(whole) < limit) return static_cast<int>(whole);
    return std::nullopt;
}

void Paint(auto& display, Color color, bool premultiplied) {
    display.preMultiplyAlpha = premultiplied;
    display.setColor(color);
}

/// A copy of the material that blends in that mode; for Normal, the rig's material that was copied.
std::shared_ptr<Material> Reblended(std::shared_ptr<Material> material, BlendMode mode, const Armature& armature) {
    // A copy is known only by the ending of its name, so renaming materials would break the way
    // back to the original. A copy is duplicated by its constructor, which keeps the name and does
    // not add a second ending.
    bool isCopy = material && material->name().ends_with(instanceEnding);
    if (mode == BlendMode::Normal && !isCopy) return material;
    // "rig (Instance)" leads back to "rig". If no original has the name, the code below makes a
    // copy with the factors for Normal.
    if (mode == BlendMode::Normal && armature.textureFrames)
        for (const auto& original : armature.textureFrames->materials)
            if (material->name() == original->name() + instanceEnding) return original;

    // Even a copy is copied, since a clone of the rig shares it.
    material = isCopy ? std::make_shared<Material>(*material) : (material ? *material : Material()).Instantiate();
    material->setBlend(BlendFactors(mode, armature.preMultiplyAlpha()));
    return material;
}

}  // namespace

QUILLABO_COMPONENT(Slot, "Slot");

void Slot::Describe(Description& d) {
    d.Field("armature", &Slot::armature);
    d.Field("zOrder", &Slot::zOrder);
    d.Field("color", &Slot::color);
    d.Field("inheritSlot", &Slot::inheritSlot);
    // The raw float is stored without passing through setDisplayIndex, so Awake has to show the
    // display.
    d.Field("displayIndex", &Slot::m_DisplayIndex);
    d.Field("z", &Slot::m_z);
    d.Property("blendMode", &Slot::blendMode, &Slot::setBlendMode);
}

void Slot::Awake() {
    // A value between whole numbers falls back on `shownIndex`, and the setter then writes that
    // over the float.
    setDisplayIndex(Settled(m_DisplayIndex).value_or(shownIndex));
}

// Makes up for setBlendMode calls that came while the object was inactive or before its displays
// were made.
void Slot::Start() {
    if (m_blendMode != BlendMode::Normal) ApplyBlendMode();
}

void Slot::Update() {
    if (!inheritSlot) return;
    // The other slot may hang from a different bone, so its world position is brought into this
    // holder's space. The slot's own z is kept.
    Vec3 place = object().holder()->ToLocal(inheritSlot->position());
    object().setLocalPosition({place.x, place.y, object().localPosition().z});
    object().setRotation(inheritSlot->rotation());
    SetWorldScale(object(), inheritSlot->lossyScale());
}

// Refreshes even when the index is unchanged. Awake relies on this: `shownIndex` starts at 0, so
// UpdateSlot would see no change and never show display 0.
void Slot::setDisplayIndex(int index) {
    shownIndex = index;
    m_DisplayIndex = static_cast<float>(index);
    UpdateCurrentDisplay();
}

// Without the write to `m_z`, the next UpdateSlot would bring the old offset back.
void Slot::setZ(int offset) {
    depthOffset = offset;
    m_z = static_cast<float>(offset);
}

void Slot::setBlendMode(BlendMode mode) {
    m_blendMode = mode;
    if (armature && object().activeInHierarchy()) ApplyBlendMode();
}

void Slot::ApplyBlendMode() {
    if (!armature) return;
    // Returning false finds nothing, so the search goes through the whole tree below the slot and
    // not just the display that is shown.
    object().Search(Among::All, [&](Object& below) {
        if (armature->isCanvas) {
            below.ForEach<Graphic>(
                [&](Graphic& graphic) { graphic.material = Reblended(graphic.material, m_blendMode, *armature); });
        } else {
            below.ForEach<Renderer>([&](Renderer& renderer) {
                renderer.setSharedMaterial(Reblended(renderer.sharedMaterial(), m_blendMode, *armature));
            });
        }
        return false;
    });
}

void Slot::UpdateSlot() {
    // While an animation slides from 1 to 2, display 1 stays until the value comes to rest on 2.
    if (auto index = Settled(m_DisplayIndex); index && *index != shownIndex) {
        shownIndex = *index;
        UpdateCurrentDisplay();
    }
    // Done on every call, since `color` is a plain field and nothing reports a change to it.
    UpdateDisplayColor();
    depthOffset = Settled(m_z).value_or(depthOffset);
}

/// The object whose children are the displays. Of several skins, only the one that is shown stays active.
Ref<Object> Slot::OpenContainer() {
    if (!armature || armature->skins.size() < 2) return object();
    Ref<Object> container = object().TryFind(armature->skinName());
    // A slot need not have displays for each skin; the default ones then stand in.
    if (!container) container = object().TryFind(defaultSkin);
    // Children not named after a skin, such as a drop target, keep their state. A negative index
    // closes all the containers.
    for (Object& child : object().children())
        if (child.name == defaultSkin || std::ranges::count(armature->skins, child.name) > 0)
            child.SetActive(shownIndex >= 0 && &child == container.get());
    return container;
}

void Slot::UpdateCurrentDisplay() {
    Ref<Object> container = OpenContainer(), display;
    // An index out of range is no error: `display` stays null and nothing is shown.
    if (container && shownIndex >= 0 && shownIndex < container->childCount()) display = container->Child(shownIndex);
    // Choosing the same display again does not switch it off and on.
    if (current.object && current.object != display) current.object->SetActive(false);
    current = {};
    if (!display) return;

    // Looked up once per change, so that tinting needs no search each frame. A component added to
    // the display later goes unnoticed until the next change.
    current = {
        .object = display,
        .spriteFrame = display->Get<SpriteFrame>(),
        .spriteMesh = display->Get<SpriteMesh>(),
        .spriteRenderer = display->Get<SpriteRenderer>(),
        .uiFrame = display->Get<UIFrame>(),
        .uiMesh = display->Get<UIMesh>(),
        .image = display->Get<Image>(),
        .armature = display->Get<Armature>(),
    };
    display->SetActive(true);
}

void Slot::UpdateDisplayColor() {
    if (!armature || !current.object || !current.object->activeSelf()) return;
    Color tint = color * armature->color;
    bool premultiplied = armature->preMultiplyAlpha();
    // Plain sprites and images get no premultiply flag, so the product is made here: (1, 0.5, 0,
    // 0.5) becomes (0.5, 0.25, 0, 0.5). Alpha is put back because the product scaled it too.
    Color plainTint = premultiplied ? (tint * tint.a).WithAlpha(tint.a) : tint;

    if (current.spriteFrame) {
        Paint(*current.spriteFrame, tint, premultiplied);
    } else if (current.spriteMesh) {
        Paint(*current.spriteMesh, tint, premultiplied);
        current.spriteMesh->UpdateMesh();
    } else if (current.spriteRenderer) {
        current.spriteRenderer->setColor(plainTint);
    } else if (current.uiFrame) {
        Paint(*current.uiFrame, tint, premultiplied);
        current.uiFrame->FitRectangle();
    } else if (current.uiMesh) {
        Paint(*current.uiMesh, tint, premultiplied);
        current.uiMesh->UpdateMesh();
        current.uiMesh->FitRectangle();
    } else if (current.image) {
        current.image->setColor(plainTint);
    } else if (current.armature && current.armature->color != tint) {
        // Passed on at once: a nested rig that has only just been shown is not updated before the next frame.
        current.armature->color = tint;
        // Each of them multiplies its own colour by the new one, and passes it on in turn if it
        // shows a nested rig.
        for (const Ref<Slot>& slot : current.armature->slots)
            if (slot) slot->UpdateDisplayColor();
    }
}

}  // namespace quillabo::Bone2D
