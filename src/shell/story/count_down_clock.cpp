/*
 * Dims the screen, grows the clock and ticks until the rig's work animation ends. StartAnimation
 * runs CountDown; the end of the animation stops the sound, shrinks the clock and raises
 * OnCountDownDone. The flag `ticking` records that the sound has to be put back, which both the
 * normal end and OnDisable do through StopTicking.
 */
#include "shell/story/count_down_clock.h"

#include "core/audio/audio_manager.h"
#include "core/bone2d/armature.h"
#include "engine/canvas/image.h"
#include "engine/tween/tweens.h"
#include "shell/popups/base_pop_up.h"

namespace quillabo {
namespace {

constexpr std::string_view tickSound = "clock";
constexpr float dimmed = 0.6f, moveTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(CountDownClock);

void CountDownClock::Describe(Description& d) {
    d.Field("OnCountDownDone", &CountDownClock::OnCountDownDone);
    d.Method("StartAnimation", &CountDownClock::StartAnimation);
}

Ref<CountDownClock> CountDownClock::Show(World& world) {
    return BasePopUp::Show<CountDownClock>(world, "CountDownClock");
}

void CountDownClock::Awake() {
    clockArmature = object().GetInChildren<Armature>();
    clockArmature->object().setLocalScale(Vec3(0));
    clockArmature->PlayAnimation("1standby");
    bgMask = Find<Image>("Mask");
    bgMask->setColor(Color(0, 0, 0, 0));
    // While the mask is invisible it must not catch touches.
    bgMask->raycastTarget = false;
}

Routine CountDownClock::CountDown() {
    // Set before the fade, so touches are caught from its first moment.
    bgMask->raycastTarget = true;
    co_await tween::Fade(bgMask, dimmed, moveTime);
    // The rig is measured in world units, and the canvas in pixels.
    co_await tween::Scale(clockArmature, pixelsPerUnit, moveTime).SetEase(Ease::OutBack);
    clockArmature->PlayAnimation("2work", {}, [this] { OnClockCountAnimationDone(); });

    auto& audio = AudioManager::Instance(world());
    audio.PlayMusic(tickSound, 1, /*isLoop=*/true);
    audio.setBgMusicVolume(0);
    ticking = true;
}

void CountDownClock::OnClockCountAnimationDone() {
    StopTicking();
    tween::Scale(clockArmature, 0, moveTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        tween::Fade(bgMask, 0, moveTime);
        bgMask->raycastTarget = false;
        // Listeners are called once the clock has shrunk, while the mask is still fading.
        OnCountDownDone.Raise(this);
    });
}

// Also when the scene is left in mid-count, or the music would stay silent for good.
void CountDownClock::StopTicking() {
    Ref<AudioManager> audio = Current<AudioManager>(world());
    // The exchange comes first and clears the flag in any case, so a second call, as from
    // OnDisable after a normal end, leaves the volume alone.
    if (!std::exchange(ticking, false) || !audio) return;
    audio->setBgMusicVolume(1);
    audio->StopMusicByPath(tickSound);
}

}  // namespace quillabo
