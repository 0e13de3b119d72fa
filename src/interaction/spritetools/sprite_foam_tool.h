// Leaves a puff of foam on every point of a grid that it passes over, until enough of them are covered.
#pragma once

#include "interaction/painter/scribble_check_data.h"
#include "interaction/spritetools/sprite_tool.h"

namespace quillabo {

class SpriteFoamTool : public SpriteTool {
public:
    static void Describe(Description& d);

    Ref<Object> foamTemplate;
    /// Holds the foam. The grid is in its space.
    Ref<Object> foamAddContainer;
    std::shared_ptr<ScribbleCheckData> checkData;
    float randomOffset = 0.25f, randomScale = 0.5f;
    float addFoamCompleteRate = 0.9f;
    std::string addFoamSoundPath, removeFoamSoundPath;

    /// When the finished tool has glided home.
    Event<> onComplete;
    /// Reaches 1 at completion; and again, from 0, as the foam is wiped away.
    Event<float> onProgress;

    /// Starts afresh. Foam that is there already stays, but no longer counts.
    void Init(std::shared_ptr<ScribbleCheckData> data);
    void AddFoam(Vec3 worldPos);
    void RemoveFoam(Vec3 worldPos, float radius);
    void RemoveFoarmAnim(Ref<Object> foam);
    bool IsCleanOver() const { return foamsDictionary.empty(); }

protected:
    void Start() override;
    void OnDragAction() override;
    void OnTweenBackAction() override;

private:
    Ref<Object> SpawnFoam(Vec2 point);
    float Coverage() const;
    void Complete();

    /// By the x and y of their grid points.
    std::map<std::pair<float, float>, Ref<Object>> foamsDictionary;
    bool m_isOver = false;
};

}  // namespace quillabo
