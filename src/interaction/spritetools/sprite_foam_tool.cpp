/*
 * Covers grid points with puffs of foam while the tool is dragged, and takes them away again on
 * request. The map from grid point to puff is what adding, wiping and counting share: its size
 * against the number of grid points is the coverage. When that reaches the set rate the tool locks
 * itself, and onComplete waits until it is back home. Init unlocks it for another round.
 */
#include "interaction/spritetools/sprite_foam_tool.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float swellTime = 0.3f, shrinkTime = 0.25f;
/// Each puff lies this much in front of the last.
constexpr float depthStep = 0.01f;

}  // namespace

QUILLABO_COMPONENT(SpriteFoamTool);

void SpriteFoamTool::Describe(Description& d) {
    DescribeJobTool(d);
    d.Field("used", &SpriteTool::usedSprite);
    d.Field("foamTemplate", &SpriteFoamTool::foamTemplate);
    d.Field("foamAddContainer", &SpriteFoamTool::foamAddContainer);
    d.Field("checkData", &SpriteFoamTool::checkData);
    d.Field("randomOffset", &SpriteFoamTool::randomOffset);
    d.Field("randomScale", &SpriteFoamTool::randomScale);
    d.Field("addFoamCompleteRate", &SpriteFoamTool::addFoamCompleteRate);
    d.Field("addFoamSoundPath", &SpriteFoamTool::addFoamSoundPath);
    d.Field("removeFoamSoundPath", &SpriteFoamTool::removeFoamSoundPath);
    d.Field("onComplete", &SpriteFoamTool::onComplete);
    d.Field("onProgress", &SpriteFoamTool::onProgress);
}

void SpriteFoamTool::Start() {
    SpriteTool::Start();
    if (checkData) Init(checkData);
}

void SpriteFoamTool::Init(std::shared_ptr<ScribbleCheckData> data) {
    checkData = std::move(data);
    foamsDictionary.clear();
    m_isOver = false;
    // Looked up anew, since m_drag is empty until SpriteTool::Start has run; Init thus works
    // before that too.
    Require<SpriteDrag>()->setCanDrag(true);
}

void SpriteFoamTool::OnDragAction() {
    if (!m_isOver) AddFoam(m_drag->probePosition());
}

void SpriteFoamTool::OnTweenBackAction() {
    if (m_isOver) onComplete.Raise();
    ShowDefaultSprite();
}

float SpriteFoamTool::Coverage() const {
    size_t points = checkData ? checkData->checkPoints.size() : 0;
    return points == 0 ? 0 : static_cast<float>(foamsDictionary.size()) / static_cast<float>(points);
}

void SpriteFoamTool::AddFoam(Vec3 worldPos) {
    if (!foamAddContainer || !checkData) return;
    Vec2 at = foamAddContainer->ToLocal(worldPos);
    float reach = checkData->gridSize.x / pixelsPerUnit;
    for (Vec2 point : checkData->checkPoints) {
        // The keys are exact copies of grid coordinates, so comparing floats for equality finds
        // them, and a point holds one puff however often it is passed.
        if (m_isOver || glm::distance(point, at) >= reach || foamsDictionary.contains({point.x, point.y})) continue;
        foamsDictionary[{point.x, point.y}] = SpawnFoam(point);
        PlayOnce(addFoamSoundPath);
        if (Coverage() >= addFoamCompleteRate) return Complete();
    }
    // With a rate of 0.9, a coverage of 0.45 reports 0.55, so the value nears 1 as the coverage
    // nears 0.9.
    onProgress.Raise(Coverage() + (1 - addFoamCompleteRate));
}

Ref<Object> SpriteFoamTool::SpawnFoam(Vec2 point) {
    auto spread = [this](float most) { return world().random().Range(-most, most); };
    Vec2 offset{spread(randomOffset), spread(randomOffset)};

    Ref<Object> foam = foamTemplate->Clone(foamAddContainer);
    // With 30 children in the container, the puff lies at a depth of -0.3.
    foam->setLocalPosition({point + offset, -depthStep * static_cast<float>(foamAddContainer->childCount())});
    foam->setLocalScale(Vec3(0));
    foam->SetActive(true);
    tween::Scale(foam, foamTemplate->localScale().x + spread(randomScale), swellTime);
    return foam;
}

void SpriteFoamTool::Complete() {
    // Set first, because StopWorking may send the tool home, and OnTweenBackAction raises
    // onComplete only with this flag up.
    m_isOver = true;
    object().setLocalScale(Vec3(1));
    OnEndDragAction();
    StopWorking();
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
    Vec2 at = foamAddContainer->ToLocal(worldPos);
    // Entries go at once, while their objects live on until they have shrunk; IsCleanOver can thus
    // be true with the last puffs still visible.
    std::erase_if(foamsDictionary, [&](const auto& entry) {
        const auto& [point, foam] = entry;
        bool wiped = glm::distance(Vec2(point.first, point.second), at) < radius;
        if (wiped && foam) RemoveFoarmAnim(foam);
        return wiped;
    });
    onProgress.Raise(1 - Coverage());
}

void SpriteFoamTool::RemoveFoarmAnim(Ref<Object> foam) {
    PlayOnce(removeFoamSoundPath);
    tween::Scale(foam, 0.0f, shrinkTime).OnComplete([foam] { foam->Destroy(); });
}

}  // namespace quillabo
