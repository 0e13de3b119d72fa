// Showers of the tray, which wash away the foam of the tools that they are linked to within their drag's
// `triggerRadius`. FoamCleanTool fills the progress bar; FoamCleanGroupTool's water runs until it is back in the tray.
#pragma once

#include "shell/tools/foam_tool.h"

namespace quillabo {

class ParticleSystem;

class BaseFoamCleanTool : public BaseTool {
public:
    static void Describe(Description& d);

    Ref<ParticleSystem> showerParticle;
    std::vector<Ref<BaseFoamTool>> foamTools;

    /// At the move that takes the last foam of them all.
    Event<> onCleanComplete;

protected:
    void OnDisable() override;
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;

    int CountFoam() const;
    void StopWater();

private:
    virtual void OnWashed(int /*foamLeft*/) {}
};

class FoamCleanTool : public BaseFoamCleanTool {
public:
    static void Describe(Description& d);

    bool showProgress = true;

    /// The bar measures against the foam that there is now. Call it once the foam is made.
    void RefreshTotalFoamCount() { _totalFoamCount = CountFoam(); }
    void RemoveAllFoam();

protected:
    void Start() override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;

private:
    void OnWashed(int foamLeft) override;

    int _totalFoamCount = 0;
};

class FoamCleanGroupTool : public BaseFoamCleanTool {
protected:
    void OnDragToolTweenOver(Ref<CanvasDrag> drag) override;
};

}  // namespace quillabo
