/*
 * Slides a sprite over one side edge of the screen. show and hide get their goal from BeyondEdge,
 * raise the begin event once the tween is set up, and the end event when it completes. m_isShowing
 * guards both: it is set as show begins and cleared when a slide out completes, so show is ignored
 * until then and hide is ignored afterwards. Between the slides, indicateAnimation can let the
 * sprite pulse.
 */
#include "shell/widgets/appear_in_out_screen.h"

#include "core/audio/audio_manager.h"
#include "core/util/native2d_screen_util.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

/// Where its middle is, in its own widths beyond the edge.
constexpr float shownPlace = -0.5f, hiddenPlace = 1 / 1.5f;
constexpr float pulseSize = 0.1f, pulseTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(AppearInOutScreen);

void AppearInOutScreen::EventCallBack::Describe(Description& d) {
    d.Field("OnShowBegin", &EventCallBack::OnShowBegin);
    d.Field("OnShowEnd", &EventCallBack::OnShowEnd);
    d.Field("OnHideBegin", &EventCallBack::OnHideBegin);
    d.Field("OnHideEnd", &EventCallBack::OnHideEnd);
}

void AppearInOutScreen::Describe(Description& d) {
    d.Field("appearType", &AppearInOutScreen::appearType);
    d.Field("appearOffsetX", &AppearInOutScreen::appearOffsetX);
    d.Field("autoShow", &AppearInOutScreen::autoShow);
    d.Field("autoShowDelay", &AppearInOutScreen::autoShowDelay);
    d.Field("appearIndicate", &AppearInOutScreen::appearIndicate);
    d.Field("disappearActive", &AppearInOutScreen::disappearActive);
    d.Field("showTime", &AppearInOutScreen::showTime);
    d.Field("hideTime", &AppearInOutScreen::hideTime);
    d.Field("appearEase", &AppearInOutScreen::appearEase);
    d.Field("disappearEase", &AppearInOutScreen::disappearEase);
    d.Field("showSound", &AppearInOutScreen::showSound);
    d.Field("disappearSound", &AppearInOutScreen::disappearSound);
    d.Field("eventCallBack", &AppearInOutScreen::eventCallBack);
    d.Method("show", &AppearInOutScreen::show);
    d.Method("hide", static_cast<void (AppearInOutScreen::*)(bool)>(&AppearInOutScreen::hide));
    d.Method("hide", static_cast<void (AppearInOutScreen::*)()>(&AppearInOutScreen::hide));
}

void AppearInOutScreen::Start() {
    if (autoShow) Run(showWithDelay(autoShowDelay));
}

float AppearInOutScreen::BeyondEdge(float widths) const {
    float side = appearType == AppearType::Right ? 1 : -1;
    // A pulse makes the bounds larger than at rest, so its growth is divided out: at a scale of
    // 1.05 over a resting 1, bounds of 2.1 give a width of 2.
    float swollenBy = pulse.active() ? object().localScale().x / restScale.x : 1;
    float spriteWidth = Require<SpriteRenderer>()->bounds().width / swollenBy;
    // With the right edge at 5 and a width of 2, shownPlace gives 5 - 1 = 4, where the outer side
    // just touches the edge. hiddenPlace gives about 6.33, which leaves the inner side 0.33
    // outside. On the left, side turns the signs over.
    return Native2dScreenUtil::GetScreenPoint(world(), {side, -1}).x + side * widths * spriteWidth;
}

Routine AppearInOutScreen::showWithDelay(float time) {
    co_await Seconds(time);
    show();
}

void AppearInOutScreen::show() {
    if (m_isShowing) return;
    AudioManager::Instance(world()).PlaySoundEffect(showSound);
    m_isShowing = true;
    // Reset only here, so isShowEnd stays true during the slide out and after it, until the next
    // show.
    m_isShowEnd = false;
    // Has to come before the new tween is made, since it kills whatever moves the object.
    StopMoving();
    tween::MoveX(this, appearOffsetX + BeyondEdge(shownPlace), showTime).SetEase(appearEase).OnComplete(this, [this] {
        eventCallBack.OnShowEnd.Raise();
        m_isShowEnd = true;
        // A listener of OnShowEnd may have called hide by now, in which case indicateAnimation
        // returns at once.
        if (appearIndicate) indicateAnimation();
    });
    eventCallBack.OnShowBegin.Raise();
}

void AppearInOutScreen::hide(bool active) {
    // The choice is kept, so later calls without an argument follow it too.
    disappearActive = active;
    hide();
}

void AppearInOutScreen::hide() {
    if (!m_isShowing) return;
    AudioManager::Instance(world()).PlaySoundEffect(disappearSound);
    slidingOut = tween::MoveX(this, BeyondEdge(hiddenPlace), hideTime).SetEase(disappearEase).OnComplete(this, [this] {
        // Cleared before the event, so listeners of OnHideEnd already see isShowing as false.
        m_isShowing = false;
        eventCallBack.OnHideEnd.Raise();
        SetActive(disappearActive);
    });
    eventCallBack.OnHideBegin.Raise();
}

void AppearInOutScreen::indicateAnimation() {
    // A slide out that has begun must still end, or the panel would count as showing for ever.
    if (slidingOut.active()) return;
    StopMoving();
    // Read after StopMoving has undone an earlier pulse, so a swollen size is not taken for the
    // resting one.
    restScale = object().localScale();
    // From a scale of 1 it goes to 1.1 and back, half a second each way, until it is killed.
    pulse = tween::Scale(this, {pulseSize, pulseSize, 0}, pulseTime).Relative().SetLoops(forever, Loop::Yoyo);
}

void AppearInOutScreen::StopMoving() {
    // Stopped in mid-pulse, it would be a little larger each time.
    if (pulse.active()) object().setLocalScale(restScale);
    // Comes last, since a killed pulse would no longer pass the test above.
    tween::Kill(object());
}

}  // namespace quillabo
