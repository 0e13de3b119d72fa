/*
 * Lets the finger scrub two paused animations, the prop's and the slime's, by one shared progress
 * from 0 to topProgress. Update is a small state machine: _canHit waits for a press, BeginPull
 * hands over to _canPull, and a release runs the subclass's EndPull, which must arm _canHit again.
 * The subclass puts the prop into the pose to be scrubbed with Hold, and plays its other
 * animations with Act.
 */
#include "play/scrub_operation.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "play/slime_surface.h"
#include "shell/steps/common.h"

namespace quillabo::Level4 {
namespace {

/// A finger that rises this many pixels a second makes the whole pull in one frame.
constexpr float fullPullSpeed = 10000;
constexpr float reachTime = 0.1f, springBackTime = 0.3f;
/// A strand's foot stands this fraction nearer to the slime's middle than the hand, so it never hangs over the rim.
constexpr float footInset = 0.3f;
/// How tall strands are drawn, in design pixels.
constexpr float strandHeight = 380;

// p is a share of the animation's length: 0.25 of a 2 s animation is 0.5 s. With nothing on track
// 0 it does nothing.
void SetAnimProgress(Ref<SkeletonAnimation> skeleton, float p) {
    if (auto entry = skeleton->GetCurrent(0)) entry->trackTime = entry->animationEnd() * p;
}

// At time scale 0 the animation does not advance by itself, so SetAnimProgress alone places it.
void Pause(Ref<SkeletonAnimation> skeleton, std::string_view animation) {
    SkeletalAnimExtensions::PlayAnimation(skeleton, animation, false);
    skeleton->timeScale = 0;
}

}  // namespace

void ScrubOperation::Describe(Description& d, const char* propName) {
    PlayOperation::Describe(d);
    d.Field("maxPullSpeed", &ScrubOperation::maxPullSpeed);
    d.Field(propName, &ScrubOperation::prop);
    d.Field("handTip", &ScrubOperation::handTip);
}

void ScrubOperation::Start() {
    PlayOperation::Start();
    Pause(_gaming->slime, "2work");
    surface()->Grip(prop->position(), touchRadius);
}

void ScrubOperation::Update() {
    if (_canHit) {
        // Followed while waiting, so that the first frame of a pull measures its rise from where
        // the finger pressed.
        _pullPrevPos = world().Get<Input>().pointerPosition();
        CheckHitOnSlime();
    } else if (_canPull) {
        PullSlime();
    }
}

void ScrubOperation::BeginPull() {
    _canHit = false;
    _canPull = true;
}

void ScrubOperation::PullSlime() {
    const Input& input = world().Get<Input>();
    if (!input.pointerHeld()) {
        // Cleared before EndPull runs, or the next frame would start a second one.
        _canPull = false;
        Run(EndPull());
        return;
    }
    float rise = input.pointerPosition().y - std::exchange(_pullPrevPos, input.pointerPosition()).y;
    float seconds = world().deltaTime();
    if (seconds <= 0) return;  // Time stands still behind an advert.

    // Progress follows the finger's speed: 20 pixels in 0.02 s are 1000 a second, which adds 0.1
    // in that frame if maxPullSpeed allows it. Moving down takes progress away.
    float p = _pullAnimProgress + std::clamp(rise / (seconds * fullPullSpeed), -maxPullSpeed, maxPullSpeed);
    OnPull(_pullAnimProgress, p);
    SetPullAnimProgress(std::clamp(p, 0.0f, topProgress));
    SetSlimeAnimProgress(_pullAnimProgress);
}

void ScrubOperation::OnPull(float from, float to) {
    if (to <= underWay) return;
    handTip->SetActive(false);
    // True in the frame that crosses underWay on the way up, so the sound does not repeat while
    // the finger stays above it.
    if (from <= underWay && !crossingSound.empty()) Effect(crossingSound);
}

void ScrubOperation::SetPullAnimProgress(float p) {
    _pullAnimProgress = p;
    SetAnimProgress(prop, p);
}

void ScrubOperation::SetSlimeAnimProgress(float p) {
    SetAnimProgress(_gaming->slime, p);
    surface()->lift = p;
}

// The start is captured at the call, because the setter overwrites _pullAnimProgress as it goes.
// At the end the progress is 0, ready for the next pull.
Tween ScrubOperation::SpringPropBack() {
    return tween::To(
        this, [from = _pullAnimProgress] { return from; }, [this](float p) { SetPullAnimProgress(p); }, 0.0f,
        springBackTime);
}

// Moves the slime but leaves _pullAnimProgress alone. It must be called before the prop's spring
// has run, or it would start from 0.
Tween ScrubOperation::SpringSlimeBack() {
    return tween::To(
        this, [from = _pullAnimProgress] { return from; }, [this](float p) { SetSlimeAnimProgress(p); }, 0.0f,
        springBackTime);
}

void ScrubOperation::Dress(std::initializer_list<std::string_view> slots) {
    for (auto slot : slots) SkeletalAnimExtensions::ChangeSlotDisplay(prop, slot, _gaming->slimeIndex);
}

Tween ScrubOperation::Reach(Ref<Object> hand, Vec2 pos) {
    // With the slime's middle at (0, 0) and the finger at (2, 1), inward is (-0.6, -0.3), and the
    // slime is gripped at (1.4, 0.7).
    const Vec2 inward = (Vec2(_gaming->slime->position()) - pos) * footInset;
    surface()->Grip(pos + inward, touchRadius);
    // Shifts the strand's foot, at height 0, by all of inward and its top by nothing, so it leans
    // from the grip up to the hand.
    prop->skeleton.displacement = [inward](Vec2 point) {
        return inward * pixelsPerUnit * (1 - glm::smoothstep(0.0f, strandHeight, point.y));
    };
    tween::Kill(hand);
    return tween::Move(hand, Vec3(pos, hand->position().z), reachTime);
}

void ScrubOperation::Hold(std::string_view animation) {
    Pause(prop, animation);
}

Routine ScrubOperation::Act(std::string animation) {
    // Hold leaves the time scale at 0, at which the animation would not finish and the wait would
    // not end.
    prop->timeScale = 1;
    return Common::WaitSkeletalAnimComplete(prop, std::move(animation));
}

}  // namespace quillabo::Level4
