/*
 * Covers a set of check points with puffs of foam as the tool is dragged over them, and takes the
 * puffs off again when a shower asks. foamsDictionary ties each covered point to its puff, so a
 * point carries one at most and the number of entries gives the share covered. The base class adds
 * and removes, while FoamTool and FoamGroupTool fill in how a puff behaves and vanishes.
 */
#include "shell/tools/foam_tool.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/tool_progress.h"

namespace quillabo {
namespace {

constexpr float growTime = 0.3f, shrinkTime = 0.25f;
constexpr float breathSwell = 1.2f, breathTime = 1;
constexpr float slideDown = 0.3f, slideTime = 0.3f;
/// Each puff lies this much in front of the last.
constexpr float depthStep = 0.01f;

template <class Kind>
Kind* CurrentIf(World& world) {
    // Gives null both when no tool is current and when the current one is of another kind.
    return dynamic_cast<Kind*>(BaseTool::currentTool(world).get());
}

}  // namespace

QUILLABO_COMPONENT(FoamTool);
QUILLABO_COMPONENT(FoamGroupTool);

void BaseFoamTool::Describe(Description& d) {
    BaseTool::Describe(d);
    d.Field("checkData", &BaseFoamTool::checkData);
    d.Field("foamTemplate", &BaseFoamTool::foamTemplate);
    d.Field("foamAddContainer", &BaseFoamTool::foamAddContainer);
    d.Field("addFoamCompleteRate", &BaseFoamTool::addFoamCompleteRate);
    d.Field("randomOffset", &BaseFoamTool::randomOffset);
    d.Field("randomScale", &BaseFoamTool::randomScale);
    d.Field("addFoamSound", &BaseFoamTool::addFoamSound);
    d.Field("addFoamSoundPath", &BaseFoamTool::addFoamSoundPath);
    d.Field("removeFoamSound", &BaseFoamTool::removeFoamSound);
    d.Field("removeFoamSoundPath", &BaseFoamTool::removeFoamSoundPath);
    d.Field("onAddComplete", &BaseFoamTool::onAddComplete);
}

void BaseFoamTool::OnDisable() {
    if (m_drag) OnDragToolEnd(m_drag, nullptr);
    BaseTool::OnDisable();
}

void BaseFoamTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    AddFoam(drag->probePosition());
}

void BaseFoamTool::AddFoam(Vec3 worldPos) {
    Vec2 at = foamAddContainer->ToLocal(worldPos);
    // The grid size is in pixels and distances are in units: at 100 pixels to a unit, a cell of 50
    // reaches 0.5.
    float cell = checkData->gridSize.x / pixelsPerUnit;
    for (Vec2 point : checkData->checkPoints) {
        if (glm::distance(point, at) >= cell || foamsDictionary.contains({point.x, point.y})) continue;
        // The key is the exact check point, not the shifted place where the puff is drawn. Float
        // keys match here because they are copied unchanged from checkPoints.
        foamsDictionary[{point.x, point.y}] = SpawnFoam(point);
        PlayEffect(addFoamSound, addFoamSoundPath);

        float share = static_cast<float>(foamCount()) / static_cast<float>(checkData->checkPoints.size());
        OnCovered(share);
        // The flag lets the event through once, while the progress above goes on updating. With 8
        // points and a rate of 0.75, the sixth puff completes it.
        if (m_isComplete || share < addFoamCompleteRate) continue;
        m_isComplete = true;
        // Points not yet visited in this pass are left for the next move.
        return onAddComplete.Raise();
    }
}

Ref<Object> BaseFoamTool::SpawnFoam(Vec2 point) {
    Random& random = world().random();
    point += Vec2{random.Range(-randomOffset, randomOffset), random.Range(-randomOffset, randomOffset)};
    float size = foamTemplate->localScale().x + random.Range(-randomScale, randomScale);

    Ref<Object> puff = foamTemplate->Clone(foamAddContainer);
    // Shrunk to nothing before it is made active, so it does not flash up at full size ahead of
    // its growth.
    puff->setLocalScale(Vec3(0));
    // The new puff is already a child and counts itself: the first in an empty container lies at
    // -0.01, the second at -0.02.
    puff->setLocalPosition({point, -depthStep * static_cast<float>(foamAddContainer->childCount())});
    puff->SetActive(true);
    tween::Scale(puff, size, growTime).OnComplete(this, [this, puff] { OnFoamGrown(puff); });
    return puff;
}

void BaseFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
    Vec2 at = foamAddContainer->ToLocal(worldPos);
    std::erase_if(foamsDictionary, [&](const auto& entry) {
        auto [x, y] = entry.first;
        // Distance is taken from the check point, without the puff's random shift. The chance in
        // WashesOff is tried only for points within reach.
        if (glm::distance(Vec2(x, y), at) >= radius || !WashesOff()) return false;
        if (entry.second) RemoveFoarmAnim(entry.second);
        // The entry goes at once, while the puff is still vanishing, so counts drop immediately
        // and the point can be foamed again.
        return true;
    });
}

void BaseFoamTool::RemoveFoarmAnim(Ref<Object> foam) {
    PlayEffect(removeFoamSound, removeFoamSoundPath);
    // Stops the growth or the endless breathing, which would otherwise keep setting the scale
    // against the shrink.
    tween::Kill(foam);
    Vanish(foam).OnComplete([foam] { foam->Destroy(); });
}

void BaseFoamTool::ResetStatus() {
    StopSounds();
    ShowRestPicture();
    if (keepStatus) return;
    // Goes by the container's children, not the dictionary, and so also reaches puffs that have
    // lost their entry but are still vanishing.
    for (Ref<Object> foam : foamAddContainer->ChildList()) RemoveFoarmAnim(foam);
    if (CurrentIf<FoamTool>(world())) currentTool(world()) = nullptr;
    ClearFoamData();
}

void BaseFoamTool::Deselect() {
    ResetAnim();
    // Writes through to the world's own record of the current tool.
    currentTool(world()) = nullptr;
    if (tool_used_sprite) ShowRestPicture();
}

// ---- FoamTool

void FoamTool::Describe(Description& d) {
    BaseFoamTool::Describe(d);
    d.Field("showProgress", &FoamTool::showProgress);
    d.Field("removeRate", &FoamTool::removeRate);
}

void FoamTool::DisableCurrentFoamTool(World& world) {
    if (auto* tool = CurrentIf<FoamTool>(world)) tool->Deselect();
}

void FoamTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    if (showProgress) HideToolProgress(world());
}

void FoamTool::OnFoamGrown(Ref<Object> foam) {
    // Breathes between its grown size and 1.2 times that, so a puff of 0.5 swells to 0.6 and back
    // until RemoveFoarmAnim kills it.
    tween::Scale(foam, foam->localScale() * breathSwell, breathTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(forever, Loop::Yoyo);
}

void FoamTool::OnCovered(float share) {
    // The bar is full at the completing share, not at full cover: a share of 0.4 with a rate of
    // 0.8 shows 0.5.
    if (showProgress) ShowToolProgress(world(), name(), share / addFoamCompleteRate);
}

bool FoamTool::WashesOff() {
    // A removeRate of 30 needs a roll above 70, roughly three in ten, and 0 lets nothing off.
    // Every move rolls anew, so staying over a puff wears down its luck.
    return world().random().Range(0, 100) > 100 - removeRate;
}

Tween FoamTool::Vanish(Ref<Object> foam) {
    // Slide and shrink take the same time, so the returned shrink can stand for both when its end
    // destroys the puff.
    tween::MoveY(foam, -slideDown, slideTime).Relative();
    return tween::Scale(foam, 0.0f, slideTime);
}

// ---- FoamGroupTool

void FoamGroupTool::DisableCurrentFoamTool(World& world) {
    if (auto* tool = CurrentIf<FoamGroupTool>(world)) tool->Deselect();
}

void FoamGroupTool::ResetStatus() {
    // Done ahead of the base reset, which returns early under keepStatus, so the pose is restored
    // in either case.
    ResetAnim();
    BaseFoamTool::ResetStatus();
}

Tween FoamGroupTool::Vanish(Ref<Object> foam) {
    return tween::Scale(foam, 0.0f, shrinkTime);
}

}  // namespace quillabo
