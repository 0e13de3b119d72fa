// Slides an interface element in from beside its place, and out again. It waits at the appear point from the moment
// it starts.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "shell/widgets/effect.h"

namespace quillabo {

class UIEffect : public Effect {
public:
    /// Where it comes from; `Center` is the world's origin.
    enum class AppearDirection { None, Left, Right, Center, Up };
    /// Where it goes: where it stands, or a point of the screen.
    // clang-format off
    enum class TargetType { None, CURRENT, CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
    // clang-format on
    enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

    struct UIEffectCallBack {
        static void Describe(Description& d);
        Event<> onDidShow, onDidDisappear;
    };

    static void Describe(Description& d);

    UIEffectCallBack callBack;

    TargetType targetType = TargetType::None;
    /// Multiplied by the parent's scale: pixels, for a child of the canvas.
    Vec2 targetOffset{0};
    AppearDirection appearDirection = AppearDirection::None;
    /// In world units.
    float appearOffset = 1;
    float tweenTime = 0.5f;
    /// Overshoots and settles. `easeShow` counts only with this.
    bool showMoveBackEffect = false;
    Ease easeShow = Ease::InBack;

    DisAppearType disAppearType = DisAppearType::AppearPoint;
    float tweenTimeDisappear = 0.5f;
    Ease easeDisappear = Ease::OutQuad;
    /// Once it has gone, its object is switched to `disappearActive`.
    bool disAppearAffterEffect = true, disappearActive = false;

    std::shared_ptr<const AudioClip> showSound, disappearSound;

    Vec3 targetPos() const { return m_targetPos; }
    Vec3 appearPos() const { return m_appearPos; }

    void show() override;
    void disAppear() override;

protected:
    void Start() override;

private:
    /// Once: at the start, or before that if it is asked to move sooner.
    void TakeAppearPoint();
    Vec3 getTargetPosition() const;
    Vec3 getAppearPosition(Vec3 target) const;
    Vec3 getDisAppearPosition(Vec3 appear, Vec3 target) const;
    void onDidShow() { callBack.onDidShow.Raise(); }
    void onDidDisappear() { callBack.onDidDisappear.Raise(); }

    Vec3 m_targetPos{0}, m_appearPos{0};
    bool placed = false;
};

}  // namespace quillabo
