/*
 * Holds the poses and motions shared by the drags of sprites and interface elements. Start records
 * the default pose; TakeUp caches the pose at each grab and starts the carried look, Follow moves
 * the target bit by bit, and Settle undoes the look. RunBackEffect brings the target back to the
 * cached pose or removes it, and ends in OnBackFinished. Derived classes supply the space for
 * positions through place and setPlace.
 */
#include "interaction/touch/drag_base.h"

#include "engine/canvas/canvas_group.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

// The share of the way to the finger that is covered in a frame: loose at first, tight after about a second.
constexpr float firstDamp = 0.3f, dampPerFrame = 0.01f;
constexpr float turnTime = 0.4f, settleTime = 0.25f;

}  // namespace

void DragBase::Describe(Description& d) {
    d.Field("dragTarget", &DragBase::dragTarget);
    d.Field("rayCastCamera", &DragBase::rayCastCamera);
    d.Field("isDragOriginPoint", &DragBase::isDragOriginPoint);
    d.Field("dragOffset", &DragBase::dragOffset);
    d.Field("dragOffsetZ", &DragBase::dragOffsetZ);
    d.Field("dragChangeScale", &DragBase::dragChangeScale);
    d.Field("dragChangeRotate", &DragBase::dragChangeRotate);
    d.Field("triggerPos", &DragBase::triggerPos);
    d.Field("triggerType", &DragBase::triggerType);
    d.Field("triggerRadius", &DragBase::triggerRadius);
    d.Field("triggerRange", &DragBase::triggerRange);
    d.Field("sendHoverEvent", &DragBase::sendHoverEvent);
    d.Field("onHoverMethodName", &DragBase::onHoverMethodName);
    d.Field("onHoverOutMethodName", &DragBase::onHoverOutMethodName);
    d.Field("onDropMethodName", &DragBase::onDropMethodName);
    d.Field("releaseAutoBack", &DragBase::releaseAutoBack);
    d.Field("backEffect", &DragBase::backEffect);
    d.Field("backDuring", &DragBase::backDuring);
    d.Field("tweenEase", &DragBase::tweenEase);
    // The name has two overloads, so the cast picks the one without arguments.
    d.Method("BackPosition", static_cast<void (DragBase::*)()>(&DragBase::BackPosition));
}

void DragBase::Start() {
    if (!dragTarget) dragTarget = object();
    if (!triggerPos) triggerPos = dragTarget;
    if (!rayCastCamera) rayCastCamera = Camera::Main(world());
    m_default = pose();
    // Sent back before its first drag, it stays where it is, instead of going to the origin at no size.
    m_cache = *m_default;
}

void DragBase::setCanDrag(bool can) {
    m_canDrag = can;
    if (!can) LetGo();
}

void DragBase::LetGo() {
    m_isDown = m_isDragging = false;
}

Vec3 DragBase::probePosition() const {
    return probeOrigin().position();
}

Vec3 DragBase::orginToTriggerOffset() const {
    return target().position() - probePosition();
}

// ---- Poses

Object::Pose DragBase::pose() const {
    return {place(), dragTarget->localEulerAngles(), dragTarget->localScale()};
}

// Uses the pose from Start, not the cached one of the last grab. Before Start there is none, and
// the call does nothing.
void DragBase::SetDefaultPosition() {
    if (dragTarget && m_default) setPlace(m_default->position);
}

void DragBase::SetDefaultRotation() {
    if (dragTarget && m_default) dragTarget->setLocalEulerAngles(m_default->angles);
}

void DragBase::SetDefaultScale() {
    if (dragTarget && m_default) dragTarget->setLocalScale(m_default->scale);
}

void DragBase::TakeUp(bool grow, float growTime) {
    m_dragMoveDamp = firstDamp;
    // Or quick grabs would each remember a half-settled size, and it would grow and grow.
    m_scaling.Complete();
    m_turning.Complete();
    // Also ends a glide home that is under way, which would pull against Follow.
    tween::Kill(dragTarget);
    m_cache = pose();
    if (grow) m_scaling = tween::Scale(dragTarget, m_cache.scale * dragChangeScale, growTime);
    if (dragChangeRotate != 0)
        m_turning = tween::LocalRotate(dragTarget, m_cache.angles + Vec3(0, 0, dragChangeRotate), turnTime);
    // Comes after the caching, so that going back also undoes the shift in depth.
    ShiftDepth(dragOffsetZ);
}

void DragBase::ShiftDepth(float z) {
    if (z != 0) dragTarget->setPosition(dragTarget->position() + Vec3(0, 0, z));
}

void DragBase::Follow(Vec3 goal) {
    // TakeUp resets the share to 0.3, so the first frame covers 0.31 of the way, the 20th 0.5, and
    // from about the 70th the target sits on the goal. The clamp catches a step past 1.
    if (m_dragMoveDamp < 1) m_dragMoveDamp += dampPerFrame;
    dragTarget->setPosition(Lerp(dragTarget->position(), goal, Clamp01(m_dragMoveDamp)));
}

void DragBase::Settle() {
    // Stops growth or turning midway, so the way back starts from the size and angle reached.
    tween::Kill(dragTarget);
    if (dragChangeScale != 0) m_scaling = tween::Scale(dragTarget, m_cache.scale, settleTime);
    if (dragChangeRotate != 0) m_turning = tween::LocalRotate(dragTarget, m_cache.angles, settleTime);
}

// ---- What lies underneath

void DragBase::Probe(LayerMask mask, float depth, ColliderList& hits) const {
    const Physics& physics = world().Get<Physics>();
    Vec2 at = probePosition();
    // triggerRange is half the box: 0.5 by 0.5 queries an area of 1 by 1, turned with the probe.
    switch (triggerType) {
        case TriggerType::Point: return physics.OverlapPointAll(at, hits, {mask, depth});
        case TriggerType::Circle: return physics.OverlapCircleAll(at, triggerRadius, hits, {mask, depth});
        case TriggerType::Range:
            return physics.OverlapBoxAll(at, triggerRange * 2.0f, probeOrigin().angle(), hits, {mask, depth});
    }
}

bool DragBase::IsOwn(const Ref<Collider>& hit) const {
    // Compares objects, so every collider on this object counts as its own, but one on a separate
    // dragTarget does not.
    return &hit->object() == &object();
}

void DragBase::Notify(std::span<const Ref<Collider>> hits, std::string_view method, Ref<Object> dragged) const {
    for (const Ref<Collider>& hit : hits)
        if (!IsOwn(hit)) hit->object().SendMessage(method, dragged);
}

// ---- Going back

bool DragBase::IsTweened(DragBackEffect effect) {
    using enum DragBackEffect;
    // The three excluded effects finish within the call to RunBackEffect; the others finish when
    // their tween completes.
    return effect != None && effect != Immediately && effect != Destroy;
}

bool DragBase::Destroys(DragBackEffect effect) {
    using enum DragBackEffect;
    return effect == ScaleDestroy || effect == FadeOutDestroy || effect == Destroy;
}

void DragBase::RunBackEffect(DragBackEffect effect, float during) {
    // Captures copies, because it may run long after this function has returned; finishAfter is
    // used only within the call and can capture by reference.
    auto finish = [this, effect] {
        if (effect == DragBackEffect::TweenPosition) JumpHome();
        if (Destroys(effect)) dragTarget->Destroy();
        OnBackFinished(effect);
    };
    auto finishAfter = [&](Tween tween) { tween.SetEase(tweenEase).OnComplete(this, finish); };

    switch (effect) {
        case DragBackEffect::None:
        // None restores the pose just as Immediately does; they differ only in the effect handed
        // to OnBackFinished.
        case DragBackEffect::Immediately: RestorePose(m_cache.scale); return finish();
        case DragBackEffect::TweenPosition:
            // Angle and size run beside the glide for the same time. Only the glide carries
            // finish, so it runs once.
            tween::LocalRotate(dragTarget, m_cache.angles, during).SetEase(tweenEase);
            tween::Scale(dragTarget, m_cache.scale, during).SetEase(tweenEase);
            return finishAfter(GlideHome(during));
        case DragBackEffect::TweenScale:
            // Puts the target home at no size, to grow there.
            RestorePose(Vec3(0));
            return finishAfter(tween::Scale(dragTarget, m_cache.scale, during));
        case DragBackEffect::ScaleDestroy: return finishAfter(tween::Scale(dragTarget, 0.0f, during));
        case DragBackEffect::FadeOutDestroy: return finishAfter(FadeOut(during));
        case DragBackEffect::Destroy: return finish();
    }
}

void DragBase::RestorePose(Vec3 scale) {
    // Tweens left from TakeUp or Settle would go on overwriting the angle and size set below.
    m_scaling.Kill();
    m_turning.Kill();
    JumpHome();
    dragTarget->setLocalEulerAngles(m_cache.angles);
    dragTarget->setLocalScale(scale);
}

Tween DragBase::FadeOut(float during) {
    Ref<CanvasGroup> group = dragTarget->GetOrAdd<CanvasGroup>();
    // While it fades, the element must not catch the pointer.
    group->blocksRaycasts = false;
    return tween::To(group, [=] { return group->alpha; }, [=](float alpha) { group->alpha = alpha; }, 0.0f, during);
}

}  // namespace quillabo
