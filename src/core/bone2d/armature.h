// The root of a bone rig: a tree of bones with slots on them, skins, a setup pose and named animations. Scripts and
// the animator write plain fields; late in each frame the armature turns them into what is seen. docs/rigs.md
// describes the files that rigs are made from.
#pragma once

#include <functional>
#include <unordered_map>
#include <variant>

#include "core/bone2d/pose_data.h"
#include "core/bone2d/slot.h"

namespace quillabo {
class Animator;
class Graphic;
class Material;
class Renderer;
class Sprite;
class Texture;
}  // namespace quillabo

namespace quillabo::Bone2D {

class TextureFrames;

class Armature : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);

    /// The depth between two slots.
    float zSpace = 0.002f;
    /// What an outer rig's animations write to choose this one's.
    float m_AnimIndex = -1;
    PoseData poseData;
    std::vector<std::string> skins, anims;
    /// Back to front.
    std::vector<Ref<Slot>> slots;
    std::vector<Ref<Object>> bones;
    std::vector<Ref<Renderer>> attachments;
    std::vector<Ref<Graphic>> uiAttachments;
    std::shared_ptr<TextureFrames> textureFrames;
    std::vector<Ref<Armature>> sonArmatures;
    Ref<Armature> parentArmature;
    /// Multiplies every slot's.
    Color color;
    /// On a canvas, slots are ordered by sibling index instead of depth.
    bool isCanvas = false;
    /// Above 0, the next animation is faded into.
    float crossFade = 0;

    // ---- Slots

    /// Null if there is none of that name.
    Ref<Slot> GetSlot(std::string_view name);
    void ChangeSlotDisplayIndex(std::string_view name, int index);
    /// Front first once animations have reordered them; until then, in setup order.
    const std::vector<Ref<Slot>>& sortedSlots() const { return m_SortedSlots.empty() ? slots : m_SortedSlots; }
    void UpdateSlotZOrder();
    void ResetSlotZOrder();
    /// Also happens whenever the rig is switched off: its slots get their first colours back.
    void SetToPose();

    // ---- Animation. A callback runs after the clip's length, unless a later play has replaced it.

    void PlayAnimation(std::string_view name, std::optional<float> fade = {}, Callback callback = {});
    void PlayAnimationByIndex(int index, std::optional<float> fade = {}, Callback callback = {});
    void PlayAnimations(std::vector<std::string> names, Callback callback, float fadeDt);
    /// -1 if there is none of that name.
    int GetAnimationIndex(std::string_view name) const;
    float animIndex() const { return m_AnimIndex; }
    void setAnimIndex(float index);
    /// The first on its object, unless it has been given another.
    Ref<Animator> animator() const;
    void setAnimator(Ref<Animator> animator) { m_animator = animator; }
    /// Ends with the first frame in which the animator is not paused.
    RoutineHandle Sync();

    // ---- Looks

    int skinIndex() const { return m_SkinIndex; }
    void setSkinIndex(int index);
    std::string skinName() const;
    void setSkinName(const std::string& name);
    bool flipX() const { return m_FlipX; }
    void setFlipX(bool flip);
    bool flipY() const { return m_FlipY; }
    void setFlipY(bool flip);
    bool preMultiplyAlpha() const { return m_PreMultiplyAlpha; }
    void setPreMultiplyAlpha(bool premultiplied);
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void setSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_SortingOrder; }
    void setSortingOrder(int order);

    // ---- Changing what one display shows. A name that matches nothing, or a missing picture, changes nothing.

    Ref<Renderer> GetAttachmentByName(std::string_view name) const;
    Ref<Graphic> GetUIAttachmentByName(std::string_view name) const;

    void ChangeSpriteFrame(std::string_view attachment, std::string_view frameName);
    void ChangeSpriteMesh(std::string_view attachment, std::string_view frameName);
    void ChangeUIFrame(std::string_view attachment, std::string_view frameName);
    void ChangeUIMesh(std::string_view attachment, std::string_view frameName);

    /// A display's name, or the display itself: those of a slot's different skins share a name.
    using Attachment = std::variant<std::string_view, Ref<Object>>;
    using TexturePtr = std::shared_ptr<Texture>;
    /// Without a material the display keeps its own.
    using MaterialPtr = std::shared_ptr<Material>;
    void ChangeSpriteFrame(Attachment attachment, TexturePtr texture, MaterialPtr material = {});
    void ChangeSpriteMesh(Attachment attachment, TexturePtr texture, MaterialPtr material = {}, bool rotated = false);
    void ChangeUIFrame(Attachment attachment, TexturePtr texture, MaterialPtr material = {});
    void ChangeUIMesh(Attachment attachment, TexturePtr texture, MaterialPtr material = {});
    void ChangeSpriteRenderer(Attachment attachment, TexturePtr texture, MaterialPtr material = {});
    void ChangeSpriteRenderer(Attachment attachment, std::shared_ptr<Sprite> sprite, MaterialPtr material = {});
    void ChangeImage(Attachment attachment, TexturePtr texture, MaterialPtr material = {});
    void ChangeImage(Attachment attachment, std::shared_ptr<Sprite> sprite, MaterialPtr material = {});

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void PlayCurrentState();
    Routine ArmCallback(Callback callback);
    Routine WaitWhilePaused();
    void Flip(Vec3 axis);
    /// The depth of one place in the draw order. Turning the rig over turns its depths over too.
    float DepthStep() const { return m_FlipX == m_FlipY ? -zSpace : zSpace; }
    bool CalculateSlotOrder();

    bool m_FlipX = false, m_FlipY = false, m_PreMultiplyAlpha = false;
    int m_SkinIndex = 0, m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";

    Ref<Animator> m_animator;
    float appliedAnimIndex = -1, leftAnimationTime = 0;
    Callback pendingCallback;

    std::unordered_map<std::string, Ref<Slot>, TextHash, std::equal_to<>> slotsDic;
    std::vector<int> m_NewSlotOrders;
    std::vector<Ref<Slot>> m_SortedSlots;
    bool reportedBadOrder = false;
};

}  // namespace quillabo::Bone2D

namespace quillabo {
using Bone2D::Armature;
using Bone2D::Slot;
}  // namespace quillabo
