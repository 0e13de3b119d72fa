// One layer of a bone rig. It shows one of its object's children, its displays, and tints it. In a rig with skins the
// children are containers named after the skins, and the displays are theirs.
#pragma once

#include "core/bone2d/blend_mode.h"
#include "engine/scene/component.h"

namespace quillabo {
class Image;
class SpriteRenderer;
}  // namespace quillabo

namespace quillabo::Bone2D {

class Armature;
class SpriteFrame;
class SpriteMesh;
class UIFrame;
class UIMesh;

class Slot : public Component {
public:
    static void Describe(Description& d);

    Ref<Armature> armature;
    /// Its place in the armature's `slots`.
    int zOrder = 0;
    /// Write it freely: it reaches the display at the end of the frame.
    Color color;
    /// Another slot, whose pose this one copies.
    Ref<Object> inheritSlot;
    /// What animations write. Each is taken once it has settled on a whole number.
    float m_DisplayIndex = 0, m_z = 0;

    int displayIndex() const { return shownIndex; }
    /// -1 shows nothing.
    void setDisplayIndex(int index);
    Ref<Object> currentDisplay() const { return current.object; }
    Ref<Armature> childArmature() const { return current.armature; }

    /// How many places it is drawn in front of its `zOrder`.
    int z() const { return depthOffset; }
    void setZ(int offset);

    BlendMode blendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode);

    /// Takes the animated fields and passes the colour on. The armature calls it once a frame.
    void UpdateSlot();
    void UpdateDisplayColor();
    /// Shows the display of the current index and skin in place of the one shown so far.
    void UpdateCurrentDisplay();

private:
    /// The display that is shown, and the one part of it that takes the colour.
    struct Shown {
        Ref<Object> object;
        Ref<SpriteFrame> spriteFrame;
        Ref<SpriteMesh> spriteMesh;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<UIFrame> uiFrame;
        Ref<UIMesh> uiMesh;
        Ref<Image> image;
        Ref<Armature> armature;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<Object> OpenContainer();
    void ApplyBlendMode();

    Shown current;
    int shownIndex = 0, depthOffset = 0;
    BlendMode m_blendMode = BlendMode::Normal;
};

}  // namespace quillabo::Bone2D
