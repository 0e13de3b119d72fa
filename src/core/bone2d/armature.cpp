// The armature's life, its animations and its looks. Draw order and the pose are in armature_pose.cpp; changing a
// display is in armature_attachments.cpp.
#include "core/bone2d/armature.h"

#include "core/bone2d/texture_frames.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace quillabo::Bone2D {
namespace {

/// A cross-fade takes this share of the clip that it leaves.
constexpr float crossFadeShare = 0.1f;
// Only decides whether to fade at all; how long the fade lasts comes from the share above, not
// from `crossFade`.
constexpr float leastCrossFade = 0.001f;

}  // namespace

QUILLABO_COMPONENT(Armature, "Armature");

void Armature::Describe(Description& d) {
    d.Field("zSpace", &Armature::zSpace);
    d.Field("animIndex", &Armature::m_AnimIndex);
    d.Field("poseData", &Armature::poseData);
    d.Field("skins", &Armature::skins);
    d.Field("anims", &Armature::anims);
    d.Field("slots", &Armature::slots);
    d.Field("bones", &Armature::bones);
    d.Field("attachments", &Armature::attachments);
    d.Field("uiAttachments", &Armature::uiAttachments);
    d.Field("textureFrames", &Armature::textureFrames);
    d.Field("sonArmatures", &Armature::sonArmatures);
    d.Field("parentArmature", &Armature::parentArmature);
    d.Field("color", &Armature::color);
    d.Field("isCanvas", &Armature::isCanvas);
    d.Property("animator", &Armature::animator, &Armature::setAnimator);
    d.Property("preMultiplyAlpha", &Armature::preMultiplyAlpha, &Armature::setPreMultiplyAlpha);

    // The setters change other objects, which a clone has copied as they are: it needs only the bare values.
    d.Field("m_FlipX", &Armature::m_FlipX);
    d.Field("m_FlipY", &Armature::m_FlipY);
    d.Field("m_SkinIndex", &Armature::m_SkinIndex);
    d.Field("m_SortingLayerName", &Armature::m_SortingLayerName);
    d.Field("m_SortingOrder", &Armature::m_SortingOrder);
    d.Shorthand("flipX", &Armature::flipX, &Armature::setFlipX);
    d.Shorthand("flipY", &Armature::flipY, &Armature::setFlipY);
    d.Shorthand("skin", &Armature::skinName, &Armature::setSkinName);
    d.Shorthand("sortingLayer", &Armature::sortingLayerName, &Armature::setSortingLayerName);
    d.Shorthand("sortingOrder", &Armature::sortingOrder, &Armature::setSortingOrder);
}

// Reads the flag off the first material and writes the bare field, since the setter would rewrite
// the blending of all the materials.
void Armature::Awake() {
    if (textureFrames && !textureFrames->materials.empty())
        m_PreMultiplyAlpha = textureFrames->materials.front()->blend().source == BlendFactor::One;
}

void Armature::OnEnable() {
    // Marks the index as applied before playing it, so that the next LateUpdate sees no change and
    // does not play it a second time.
    appliedAnimIndex = m_AnimIndex;
    PlayCurrentState();
}

void Armature::OnDisable() {
    SetToPose();
}

void Armature::Update() {
    // The countdown stands still while the animator is paused, so the callback waits along with
    // the animation.
    if (!pendingCallback || (animator() && animator()->speed == 0)) return;
    leftAnimationTime -= world().deltaTime();
    // The member is emptied before the call, so the callback may start another animation without
    // overwriting the function that is running.
    if (leftAnimationTime <= 0) std::exchange(pendingCallback, {})();
}

void Armature::LateUpdate() {
    if (animator() && animator()->enabled()) {
        // Looks like a no-op, but an animation may have written `m_AnimIndex` directly; the setter
        // notices that by comparing it with `appliedAnimIndex`.
        setAnimIndex(m_AnimIndex);
        for (const Ref<Slot>& slot : slots)
            if (slot && slot->activeAndEnabled()) slot->UpdateSlot();
    }
    UpdateSlotZOrder();
}

// The map is filled on the first lookup and then kept, so later changes to `slots` or to their
// names are not seen. Of slots that share a name, the first is found.
Ref<Slot> Armature::GetSlot(std::string_view name) {
    if (slotsDic.empty())
        for (const Ref<Slot>& slot : slots)
            if (slot) slotsDic.emplace(slot->name(), slot);
    auto found = slotsDic.find(name);
    return found == slotsDic.end() ? nullptr : found->second;
}

void Armature::ChangeSlotDisplayIndex(std::string_view name, int index) {
    if (Ref<Slot> slot = GetSlot(name)) slot->setDisplayIndex(index);
}

// ---- Animation

Ref<Animator> Armature::animator() const {
    return m_animator ? m_animator : Get<Animator>();
}

int Armature::GetAnimationIndex(std::string_view name) const {
    auto found = std::ranges::find(anims, name);
    return found == anims.end() ? -1 : static_cast<int>(found - anims.begin());
}

void Armature::setAnimIndex(float index) {
    // Both must match. If an outer rig writes 2 while 1 is applied, LateUpdate passes 2, which
    // equals the field but not the applied index, and so it is played.
    if (index == m_AnimIndex && index == appliedAnimIndex) return;
    m_AnimIndex = appliedAnimIndex = index;
    // While the rig is inactive the index is only stored; OnEnable plays it.
    if (activeAndEnabled()) PlayCurrentState();
}

void Armature::PlayCurrentState() {
    Ref<Animator> player = animator();
    if (!player) return;
    if (m_AnimIndex == -1) return player->Stop();
    // Written as a negated range test so that NaN is turned away too. A fraction is cut off below:
    // 1.7 plays animation 1.
    if (!(m_AnimIndex >= 0 && m_AnimIndex < static_cast<float>(anims.size()))) return;
    const std::string& state = anims[static_cast<size_t>(m_AnimIndex)];
    if (state.empty()) return;

    // Reading the request also clears it, so it fades one change of animation and not the ones
    // after.
    bool fades = std::exchange(crossFade, 0) > leastCrossFade;
    // With nothing playing, the length of the new clip stands in. Leaving a clip of 2 seconds
    // gives a fade of 0.2.
    const Clip* left = player->currentClip() ? player->currentClip() : player->FindClip(state);
    player->CrossFade(state, fades && left ? crossFadeShare * left->length : 0);
}

// An unknown name becomes index -1, which stops the animator.
void Armature::PlayAnimation(std::string_view name, std::optional<float> fade, Callback callback) {
    PlayAnimationByIndex(GetAnimationIndex(name), fade, std::move(callback));
}

void Armature::PlayAnimationByIndex(int index, std::optional<float> fade, Callback callback) {
    // Without a `fade`, a value that was set in `crossFade` beforehand still counts.
    crossFade = fade.value_or(crossFade);
    setAnimIndex(static_cast<float>(index));
    // Runs for an empty callback too: that is how a later play drops the callback of an earlier
    // one.
    if (object().activeInHierarchy()) Run(ArmCallback(std::move(callback)));
}

// Plays the first name and leaves the rest to its callback, which calls this again. With "draw"
// and "aim", the end of "draw" plays "aim", and only "aim" carries the caller's callback. An empty
// list does nothing, not even call back.
void Armature::PlayAnimations(std::vector<std::string> names, Callback callback, float fadeDt) {
    if (names.empty()) return;
    std::string first = std::move(names.front());
    names.erase(names.begin());
    if (names.empty()) return PlayAnimation(first, fadeDt, std::move(callback));
    // Names and callback are captured by copy, because this call has long returned when the lambda
    // runs.
    PlayAnimation(first, fadeDt, [=, this] { PlayAnimations(names, callback, fadeDt); });
}

Routine Armature::ArmCallback(Callback callback) {
    // Waits for at least one end of frame, and for more while the animator has no current clip,
    // whose length is needed next.
    do co_await EndOfFrame();
    while (!animator()->currentClip());
    leftAnimationTime = animator()->currentClip()->length;
    pendingCallback = std::move(callback);
}

RoutineHandle Armature::Sync() {
    return Run(WaitWhilePaused());
}

Routine Armature::WaitWhilePaused() {
    co_await Until([this] { return animator()->speed != 0; });
    co_await EndOfFrame();
}

// ---- Looks

void Armature::setSkinIndex(int index) {
    // An index out of range is ignored, which setSkinName relies on.
    if (index < 0 || index == m_SkinIndex || index >= std::ssize(skins)) return;
    m_SkinIndex = index;
    for (const Ref<Slot>& slot : slots) {
        if (!slot) continue;
        slot->UpdateCurrentDisplay();
        slot->UpdateSlot();
    }
}

std::string Armature::skinName() const {
    return m_SkinIndex >= 0 && m_SkinIndex < std::ssize(skins) ? skins[m_SkinIndex] : "";
}

void Armature::setSkinName(const std::string& name) {
    // For an unknown name the search ends at `skins.size()`, which setSkinIndex rejects, so the
    // skin stays.
    setSkinIndex(static_cast<int>(std::ranges::find(skins, name) - skins.begin()));
}

void Armature::setPreMultiplyAlpha(bool premultiplied) {
    m_PreMultiplyAlpha = premultiplied;
    if (!textureFrames) return;
    // Only the source factor changes; each material keeps its own destination factor. The
    // materials belong to the shared frames, so other rigs that hold the same frames are affected
    // as well.
    for (const auto& material : textureFrames->materials)
        material->setBlend({BlendFactors(BlendMode::Normal, premultiplied).source, material->blend().destination});
}

void Armature::setSortingLayerName(const std::string& name) {
    m_SortingLayerName = name;
    for (const Ref<Renderer>& renderer : attachments)
        if (renderer) renderer->setSortingLayerName(name);
    // Each son passes the layer on to its own sons, so the whole tree of rigs ends up on it.
    for (const Ref<Armature>& son : sonArmatures)
        if (son) son->setSortingLayerName(name);
}

void Armature::setSortingOrder(int order) {
    m_SortingOrder = order;
    for (const Ref<Renderer>& renderer : attachments)
        if (renderer) renderer->sortingOrder = order;
    for (const Ref<Armature>& son : sonArmatures)
        if (son) son->setSortingOrder(order);
}

}  // namespace quillabo::Bone2D
