/*
 * Measures two points once, the place of rest and the point to come from, and then tweens the
 * target between them. Both show and disAppear first make sure that the points have been taken,
 * because they may be called before Start. The end of each movement is handed to the base class,
 * and its two end events are passed on to those in callBack, which a scene can bind.
 */
#include "shell/widgets/ui_effect.h"

#include "core/audio/audio_manager.h"
#include "core/util/native2d_screen_util.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

/// The share of the way by which it overshoots, and the seconds there and back.
constexpr float overshoot = 0.1f, overshootTime = 0.2f, settleTime = 0.1f;

// Gives the side as -1 to 1 on each axis, with up and right positive. None and CURRENT have no
// side and come back empty.
std::optional<Vec2> ScreenSide(UIEffect::TargetType type) {
    // clang-format off
    switch (type) {
        using enum UIEffect::TargetType;
        case TOP_LEFT:     return Vec2(-1,  1);
        case TOP:          return Vec2( 0,  1);
        case TOP_RIGHT:    return Vec2( 1,  1);
        case LEFT:         return Vec2(-1,  0);
        case CENTER:       return Vec2( 0,  0);
        case RIGHT:        return Vec2( 1,  0);
        case BOTTOM_LEFT:  return Vec2(-1, -1);
        case BOTTOM:       return Vec2( 0, -1);
        case BOTTOM_RIGHT: return Vec2( 1, -1);
        default:           return {};
    }
    // clang-format on
}

}  // namespace

QUILLABO_COMPONENT(UIEffect);

void UIEffect::UIEffectCallBack::Describe(Description& d) {
    d.Field("onDidShow", &UIEffectCallBack::onDidShow);
    d.Field("onDidDisappear", &UIEffectCallBack::onDidDisappear);
}

void UIEffect::Describe(Description& d) {
    Effect::Describe(d);
    d.Field("callBack", &UIEffect::callBack);
    d.Field("targetType", &UIEffect::targetType);
    d.Field("targetOffset", &UIEffect::targetOffset);
    d.Field("appearDirection", &UIEffect::appearDirection);
    d.Field("appearOffset", &UIEffect::appearOffset);
    d.Field("tweenTime", &UIEffect::tweenTime);
    d.Field("showMoveBackEffect", &UIEffect::showMoveBackEffect);
    d.Field("easeShow", &UIEffect::easeShow);
    d.Field("disAppearType", &UIEffect::disAppearType);
    d.Field("tweenTimeDisappear", &UIEffect::tweenTimeDisappear);
    d.Field("easeDisappear", &UIEffect::easeDisappear);
    d.Field("disAppearAffterEffect", &UIEffect::disAppearAffterEffect);
    d.Field("disappearActive", &UIEffect::disappearActive);
    d.Field("showSound", &UIEffect::showSound);
    d.Field("disappearSound", &UIEffect::disappearSound);
}

void UIEffect::Start() {
    TakeAppearPoint();
    if (autoShow) delayShow(delay);
    OnShowEnd.Add(this, &UIEffect::onDidShow);
    OnDisAppearEnd.Add(this, &UIEffect::onDidDisappear);
}

void UIEffect::TakeAppearPoint() {
    // A second measuring would go wrong: with None or CURRENT the place of rest is read from where
    // the target stands, and by then that is the appear point.
    if (std::exchange(placed, true)) return;
    if (!effectTarget) effectTarget = this;
    // The order matters. The place of rest must be read before the last line moves the target away
    // from it.
    m_targetPos = getTargetPosition();
    m_appearPos = getAppearPosition(m_targetPos);
    effectTarget->setPosition(m_appearPos);
}

void UIEffect::show() {
    TakeAppearPoint();
    AudioManager::Instance(world()).PlaySoundEffect(showSound);
    Tween arrival = tween::Move(effectTarget, m_targetPos, tweenTime);
    if (showMoveBackEffect) {
        // Runs past the place of rest by a tenth of the way and comes back. From x = -1 to x = 0
        // it goes on to 0.1 in 0.2 s and returns in 0.1 s, so with a tweenTime of 0.5 the whole
        // takes 0.8 s.
        arrival =
            Sequence(effectTarget)
                .Append(arrival.SetEase(easeShow))
                .Append(tween::Move(effectTarget, m_targetPos + (m_targetPos - m_appearPos) * overshoot, overshootTime))
                .Append(tween::Move(effectTarget, m_targetPos, settleTime));
    }
    // Set on the whole sequence when there is one, so the end is reported after the settling and
    // not at the first arrival.
    arrival.OnComplete(this, [this] { showEnd(); });
}

void UIEffect::disAppear() {
    TakeAppearPoint();
    AudioManager::Instance(world()).PlaySoundEffect(disappearSound);
    tween::Move(effectTarget, getDisAppearPosition(m_appearPos, m_targetPos), tweenTimeDisappear)
        .SetEase(easeDisappear)
        .OnComplete(this, [this] {
            // Switched before the end is reported, so listeners find the target in its final
            // state.
            if (disAppearAffterEffect) effectTarget->SetActive(disappearActive);
            disAppearEnd();
        });
}

Vec3 UIEffect::getTargetPosition() const {
    Vec3 here = effectTarget->position();
    auto side = ScreenSide(targetType);
    // Without a side the anchor is the target's present position, and the offset is added to that.
    Vec2 anchor = side ? Native2dScreenUtil::GetScreenPoint(world(), *side) : Vec2(here);
    Ref<Object> parent = object().parent();
    // The parent's x scale serves for both axes: an offset of 50 under a scale of 0.01 is 0.5 in
    // the world. The depth stays as it was.
    return {anchor + targetOffset * (parent ? parent->localScale().x : 1), here.z};
}

Vec3 UIEffect::getAppearPosition(Vec3 target) const {
    // The offset is taken from the place of rest: with Left, a target at x = 2 and an offset of 1
    // it starts at x = 1. None starts where it ends, so nothing is seen to move.
    switch (appearDirection) {
        case AppearDirection::Left: return target - Vec3(appearOffset, 0, 0);
        case AppearDirection::Right: return target + Vec3(appearOffset, 0, 0);
        case AppearDirection::Up: return target + Vec3(0, appearOffset, 0);
        case AppearDirection::Center: return {0, 0, target.z};
        default: return target;
    }
}

Vec3 UIEffect::getDisAppearPosition(Vec3 appear, Vec3 target) const {
    switch (disAppearType) {
        case DisAppearType::AppearPoint: return appear;
        // The appear point mirrored in the place of rest: in from -1 to 0 means out to 1.
        case DisAppearType::OppositeAppearPoint: return target + (target - appear);
        // With None the tween leads to where the target already is. It still takes its time, and
        // the end is still reported.
        default: return effectTarget->position();
    }
}

}  // namespace quillabo
