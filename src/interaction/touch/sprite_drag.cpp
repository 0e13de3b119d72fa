/*
 * Polls the pointer and carries a sprite from press to release. Update arms m_isDown on a press
 * that counts; while the pointer is held, OnPointerDragHandler begins the drag if none is running
 * and then moves the target, and OnPointerUpHandler ends it. The flags m_isDown, m_isDragging,
 * m_canDrag and m_isPauseDrag are shared by these steps and the pause methods, so the order in
 * which they change matters. What Lift does to the drawing order is undone by RestoreSorting, and
 * JumpHome, GlideHome and OnBackFinished supply the steps of the way back.
 */
#include "interaction/touch/sprite_drag.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/input_util.h"

namespace quillabo {
namespace {

constexpr float growTime = 0.25f;
constexpr float probeDepth = 100;

/// Without a layer's name the sprite stays on its own.
void Sort(SpriteRenderer& sprite, const std::string& layer, int orderChange) {
    if (!layer.empty()) sprite.setSortingLayerName(layer);
    // Added rather than set, so that several sprites keep their order among themselves and the
    // negated change undoes it: 3 and 5 with a change of 10 become 13 and 15, and -10 brings back
    // 3 and 5.
    sprite.sortingOrder += orderChange;
}

}  // namespace

QUILLABO_COMPONENT(SpriteDrag);

void SpriteDrag::Describe(Description& d) {
    DragBase::Describe(d);
    d.Field("dragRayCastMask", &SpriteDrag::dragRayCastMask);
    d.Field("dropRayCastMask", &SpriteDrag::dropRayCastMask);
    d.Field("dragCheckCanvas", &SpriteDrag::dragCheckCanvas);
    d.Field("dragIgnoreTop", &SpriteDrag::dragIgnoreTop);
    d.Field("dropIgnoreBottom", &SpriteDrag::dropIgnoreBottom);
    d.Field("dragSortLayerName", &SpriteDrag::dragSortLayerName);
    d.Field("dragChangeOrder", &SpriteDrag::dragChangeOrder);
    d.Field("moveEnable", &SpriteDrag::moveEnable);
    d.Field("touchEnable", &SpriteDrag::m_touchEnable);
    d.Field("OnDragInterruptedAction", &SpriteDrag::OnDragInterruptedAction);
    d.Field("OnTweenBackAction", &SpriteDrag::OnTweenBackAction);
}

void SpriteDrag::Start() {
    DragBase::Start();
    spriteRender = dragTarget->GetInChildren<SpriteRenderer>();
    if (spriteRender) m_sortLayerName = spriteRender->sortingLayerName();
    if (dragSortLayerName.empty()) dragSortLayerName = m_sortLayerName;
}

// ---- The pointer

void SpriteDrag::Update() {
    if (!m_touchEnable) return;
    const Input& input = world().Get<Input>();
    if (input.touchCount() > 1) return;

    if (input.pointerDown()) {
        if (!IsPressedOn()) return;
        // The press only arms the drag. It begins in a later frame that finds the pointer held.
        m_isDown = true;
        m_downTime = world().realTime();
        m_mousePressPosition = input.pointerPosition();
    } else if (m_isDown) {
        // Not `pointerUp`: a finger that lifts beside a second one is missed, and the sprite would hang in the air.
        input.pointerHeld() ? OnPointerDragHandler() : OnPointerUpHandler();
    }
}

bool SpriteDrag::IsPressedOn() {
    if (dragCheckCanvas && InputUtil::CheckMouseOnUI(world())) return false;
    Vec2 pointer = InputUtil::PointerInWorld(world(), rayCastCamera);
    world().Get<Physics>().OverlapPointAll(pointer, m_hoverHits, dragRayCastMask);
    // With dragIgnoreTop, hits of a lid and then the own collider refuse the press, since just the
    // lid is looked at; without it the second hit makes it count.
    return std::ranges::any_of(Considered(m_hoverHits, dragIgnoreTop), [this](auto& hit) { return IsOwn(hit); });
}

Vec3 SpriteDrag::PointerAtTargetDepth() const {
    return {InputUtil::PointerInWorld(world(), rayCastCamera), dragTarget->position().z};
}

void SpriteDrag::OnApplicationFocus(bool focused) {
    if (!focused && m_canDrag && m_isDragging) OnPointerUpHandler();
}

// ---- Begin, follow, release

void SpriteDrag::OnPointerBeginDrag() {
    if (m_isPauseDrag || !enabled() || !m_isDown) return;
    // A refusal leaves m_isDown set, so the check is asked again in the next held frame.
    if (!DragValidCheckEvent.Allows()) {
        m_canDrag = false;
        return;
    }
    OnPrevBeginDragAction.Raise(this);
    m_isDragging = m_canDrag = true;
    TakeUp(dragChangeScale != 1, growTime);
    Lift();
    // The offset keeps the sprite from jumping under the pointer: a target at (5, 2) with the
    // pointer at (4, 2) gives (1, 0), and a pointer at (7, 3) then sends it to (8, 3). Its depth
    // part is 0, as both sides share the target's z.
    m_dragOffset = isDragOriginPoint ? Vec3(0) : dragTarget->position() - PointerAtTargetDepth();
    OnBeginDragAction.Raise(this);
}

void SpriteDrag::OnPointerDragHandler() {
    if (m_isPauseDrag) return;
    if (!m_isDragging) OnPointerBeginDrag();
    if (!enabled() || !m_isDragging || !moveEnable) return;

    Follow(PointerAtTargetDepth() + (isDragOriginPoint ? Vec3(dragOffset, 0) : m_dragOffset));
    if (sendHoverEvent) SendHover();
    OnDragAction.Raise(this);
}

void SpriteDrag::OnPointerUpHandler() {
    if (m_isPauseDrag) return;
    m_isDown = false;
    if (!enabled() || !m_isDragging) return;

    // Cleared before the back step, because LetGo takes a flag that is still set for an
    // interruption.
    m_isDragging = false;
    Settle();
    if (releaseAutoBack) {
        BackPosition();
    } else {
        ShiftDepth(-dragOffsetZ);
        RestoreSorting();
    }
    if (sendHoverEvent) SendDrop();
    OnEndDragAction.Raise(this);
}

void SpriteDrag::LetGo() {
    bool interrupted = m_isDragging;
    DragBase::LetGo();
    if (interrupted) OnDragInterruptedAction.Raise(this);
}

void SpriteDrag::PauseDragState() {
    if (!m_isDragging || m_isPauseDrag) return;
    m_isPauseDrag = true;
    setCanDrag(false);
    setEnabled(false);
}

void SpriteDrag::ResumeDragState() {
    if (!m_isPauseDrag) return;
    setEnabled(true);
    // The next press then goes straight to following, without the begin events and with the
    // m_dragOffset of the first grip.
    m_isDragging = m_canDrag = true;
    m_isPauseDrag = false;
}

void SpriteDrag::EndDragAndBackPosition() {
    // OnPointerUpHandler returns at once while paused, so the pause must end first. The sprite
    // goes back only if releaseAutoBack is set.
    ResumeDragState();
    OnPointerUpHandler();
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
    m_cache.position = newPosition;
    EndDragAndBackPosition();
}

// ---- Messages

std::span<const Ref<Collider>> SpriteDrag::Considered(const ColliderList& hits, bool firstOnly) {
    // The check for an empty list is needed, as first(1) on an empty span is undefined.
    return std::span(hits).first(firstOnly && !hits.empty() ? 1 : hits.size());
}

void SpriteDrag::SendHover() {
    Probe(dropRayCastMask, probeDepth, m_hoverHits);
    if (m_hoverHits.empty()) return object().SendMessage(onHoverOutMethodName);

    Notify(Considered(m_hoverHits, dropIgnoreBottom), onHoverMethodName, dragTarget);
    if (m_hoverHits.size() == 1 && IsOwn(m_hoverHits.front())) object().SendMessage(onHoverOutMethodName);
    object().SendMessage(onHoverMethodName, m_hoverHits);
}

void SpriteDrag::SendDrop() {
    Probe(dropRayCastMask, probeDepth, m_dropHits);
    Notify(Considered(m_dropHits, dropIgnoreBottom), onDropMethodName, dragTarget);
    object().SendMessage(onDropMethodName, m_dropHits);
}

// ---- Drawing order

void SpriteDrag::Lift() {
    RestoreSorting();  // An interrupted drag has left it lifted.
    m_lifted = dragTarget->GetAllInChildren<SpriteRenderer>(Among::All);
    for (const auto& sprite : m_lifted) Sort(*sprite, dragSortLayerName, dragChangeOrder);
}

void SpriteDrag::RestoreSorting() {
    for (const auto& sprite : m_lifted)
        if (sprite && sprite->object().IsWithin(*dragTarget)) Sort(*sprite, m_sortLayerName, -dragChangeOrder);
    // With the list emptied, a second call does nothing; otherwise an order of 15 with a change of
    // 10 would drop to 5 and then to -5.
    m_lifted.clear();
}

// ---- Going back

void SpriteDrag::BackPosition(DragBackEffect effect, float during) {
    if (m_isPauseDrag) {
        ResumeDragState();
        m_isDragging = false;  // Or the next press would carry on with this drag instead of beginning one.
    }
    OnTweenStartAction.Raise(this);
    // Locks the sprite for the flight. OnBackFinished unlocks it after asking the same IsTweened,
    // so the two must agree.
    if (IsTweened(effect)) {
        setEnabled(false);
        setCanDrag(false);
    }
    RunBackEffect(effect, during);
}

void SpriteDrag::JumpHome() {
    RestoreSorting();
    setPlace(m_cache.position);
}

// Moves in x and y alone: with home at (1, 2, 0) and the sprite at (6, 4, -3), the goal is (1, 2,
// -3).
Tween SpriteDrag::GlideHome(float during) {
    // It stays lifted until it has arrived.
    return tween::Move(dragTarget, {Vec2(m_cache.position), dragTarget->position().z}, during);
}

void SpriteDrag::OnBackFinished(DragBackEffect effect) {
    if (!IsTweened(effect)) return;
    if (!Destroys(effect)) {
        setEnabled(true);
        m_canDrag = true;
    }
    OnTweenBackAction.Raise(this);
    OnTweenBackActionOnce.Raise(this);
    OnTweenBackActionOnce.Clear();
}

}  // namespace quillabo
