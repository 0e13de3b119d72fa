// Tools of the tray that leave a puff of foam on every point of a grid that they pass over. FoamTool's foam breathes,
// resists the shower and fills the progress bar; FoamGroupTool is the plain kind.
#pragma once

#include "engine/tween/tween.h"
#include "interaction/painter/scribble_check_data.h"
#include "shell/tools/base_tool.h"

namespace quillabo {

class BaseFoamTool : public BaseTool {
public:
    static void Describe(Description& d);

    std::shared_ptr<ScribbleCheckData> checkData;
    Ref<Object> foamTemplate;
    /// Holds the foam and nothing else. The grid is in its space.
    Ref<Object> foamAddContainer;
    float addFoamCompleteRate = 0.95f;
    /// How far a puff may stray from its point, and from the template's scale.
    float randomOffset = 0.25f, randomScale = 0.5f;
    Clip addFoamSound, removeFoamSound;
    std::string addFoamSoundPath, removeFoamSoundPath;

    /// Once in the tool's life, however often it is reset.
    Event<> onAddComplete;

    int foamCount() const { return static_cast<int>(foamsDictionary.size()); }

    void AddFoam(Vec3 worldPos);
    void RemoveFoam(Vec3 worldPos, float radius);
    void RemoveFoarmAnim(Ref<Object> foam);
    /// Forgets the foam, but leaves it standing.
    void ClearFoamData() { foamsDictionary.clear(); }

    void ResetStatus() override;

protected:
    void OnDisable() override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    /// Ends its turn as the current tool.
    void Deselect();

private:
    virtual void OnFoamGrown(Ref<Object> /*foam*/) {}
    virtual void OnCovered(float /*share*/) {}
    /// Whether a puff under the shower goes at this move.
    virtual bool WashesOff() { return true; }
    virtual Tween Vanish(Ref<Object> foam) = 0;

    Ref<Object> SpawnFoam(Vec2 point);

    /// By the x and y of their grid points.
    std::map<std::pair<float, float>, Ref<Object>> foamsDictionary;
    bool m_isComplete = false;
};

class FoamTool : public BaseFoamTool {
public:
    static void Describe(Description& d);
    /// Deselects the current tool if it is of this kind.
    static void DisableCurrentFoamTool(World& world);

    bool showProgress = true;
    /// A puff under the shower goes with a chance of one less than this in a hundred, at each move.
    int removeRate = 100;

protected:
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;

private:
    void OnFoamGrown(Ref<Object> foam) override;
    void OnCovered(float share) override;
    bool WashesOff() override;
    Tween Vanish(Ref<Object> foam) override;
};

class FoamGroupTool : public BaseFoamTool {
public:
    /// Deselects the current tool if it is of this kind.
    static void DisableCurrentFoamTool(World& world);

    void ResetStatus() override;

private:
    Tween Vanish(Ref<Object> foam) override;
};

}  // namespace quillabo
