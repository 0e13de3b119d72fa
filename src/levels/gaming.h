// The flow holder of a recipe. It selects the level's sound table, runs the steps in order and hands over to slime
// play. It also holds what the steps share: backgrounds, timings and the waits for a tap, a swipe or a rub.
#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace quillabo {

namespace Bone2D {
class Slot;
}
class DisplayObjects;
class ParticleSystem;
class RecipeStep;
class SpriteTouch;

class Gaming : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);

    float commonPourDuration = 2.0f;
    /// How long a tool takes to reach its work pose.
    float commonMove2TargetDuration = 0.3f;
    /// The alpha that a rub adds in each frame.
    float HoverFadeSpeed = 0.01f;

    Ref<DisplayObjects> bgs;
    /// A recipe may have only the first.
    Ref<RecipeStep> makeSlimeStep1, makeSlimeStep2;
    /// Invisible areas that are moved onto whatever the child is to tap or swipe.
    Ref<SpriteTouch> hiddenTouch, bigHiddenTouch;
    Ref<ParticleSystem> bigStar;
    Ref<Object> circleIndicator;

    void StartGame() { Run(StartGameFlow()); }

    void ShowHandTip(Vec3 startPos, Vec3 endPos, float dt);
    void HideHandTip();
    void ShowHandClickTip(Vec3 clickPos);
    void HideHandClickTip();
    void ShowCircleIndicator(Ref<Object> t);
    void HideCircleIndicator();

    Routine WaitHiddenTouch(Ref<Object> pos, Callback callback, bool showUiClick);
    /// Any press on the large area counts as a swipe. It hides the drag hint, which the caller has shown.
    Routine WaitBigHiddenTouch(Ref<Object> pos, Callback callback);

    // A rub raises the alpha of a slot until it is full, shows its progress, and destroys the target's object.
    Routine WaitSpriteDragHoverToolHoverInTargetSlot(Ref<Object> tool, Ref<Bone2D::Slot> targetSlot, float speedScale);
    /// Each target fills the nearest slot above it.
    Routine WaitSpriteDragHoverToolHoverInSlotTargets(Ref<Object> tool, ColliderList targets, float speedScale,
                                                      bool newParticle = false);

protected:
    /// `handOverDelay` is how long the finished slime stays in view after the last press.
    Gaming(int level, float handOverDelay) : level(level), handOverDelay(handOverDelay) {}

private:
    void Awake() override;
    Routine StartGameFlow();

    const int level;
    const float handOverDelay;
};

}  // namespace quillabo
