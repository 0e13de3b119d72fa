/*
 * Runs a drag from pointer events: taking hold records the target's parent and sibling index and
 * moves it under the drag parent, drag events set a goal, and the per-frame update follows that
 * goal. Release, end of drag and loss of focus share one ending, which returns the target to its
 * old parent at once or starts the back step. No new drag can begin while m_isBacking is set, and
 * nothing moves unless a drag is under way or going back.
 */
#include "interaction/canvasdrag/canvas_drag.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float growTime = 0.4f;
constexpr float arrivedDistance = 0.001f;

}  // namespace

QUILLABO_COMPONENT(CanvasDrag);

CanvasDrag::CanvasDrag() {
    triggerRadius = 1;
    triggerRange = Vec2(1);
}

void CanvasDrag::Describe(Description& d) {
    DragBase::Describe(d);
    d.Field("rayCastMask", &CanvasDrag::rayCastMask);
    d.Field("raycastDepth", &CanvasDrag::raycastDepth);
    d.Field("dragingParentNode", &CanvasDrag::dragingParentNode);
    d.Field("dragingParent", &CanvasDrag::dragingParent);
    d.Field("dragOnPointerDown", &CanvasDrag::dragOnPointerDown);
}

void CanvasDrag::Start() {
    if (hasStarted()) return;  // A press has come first.
    DragBase::Start();
    m_parent = dragTarget->parent();
    // m_cacheIndex is renewed with each drag, while m_defaultIndex keeps the place found at the
    // start for SetDefaultIndex.
    m_cacheIndex = m_defaultIndex = dragTarget->siblingIndex();
}

void CanvasDrag::SetDefaultIndex() {
    if (dragTarget) dragTarget->setSiblingIndex(m_defaultIndex);
}

// ---- The gesture

void CanvasDrag::OnPointerDown(PointerEventData& eventData) {
    if (m_isBacking || !dragOnPointerDown) return;
    // The answer is kept because OnBeginDrag tests it too; it sets the flag itself only when
    // dragOnPointerDown is off.
    m_dragValid = DragValidCheckEvent.Allows(eventData);
    if (!m_dragValid) return;
    OnBeginDrag(eventData);
    // OnDrag sets a goal only when this flag is set; without it the press would raise OnDragAction
    // and nothing more.
    eventData.dragging = true;
    OnDrag(eventData);
}

void CanvasDrag::OnBeginDrag(PointerEventData& eventData) {
    if (m_isBacking) return;
    if (!dragOnPointerDown) m_dragValid = true;
    if (!enabled() || m_isDown || !m_canDrag || !m_dragValid || !DragValidCheckEvent.Allows(eventData)) return;

    Start();  // Pointer events come before Start in a frame.
    OnPrevBeginDragAction.Raise(this, eventData);
    m_isDown = true;
    TakeUp(dragChangeScale != 0, growTime);
    // Index and parent are read before LiftOut, which may change both; End puts the target back by
    // them.
    m_cacheIndex = dragTarget->siblingIndex();
    // With the target at x 3 and the finger at x 2.5 this holds 0.5, which Aim adds so that the
    // target does not jump to the finger.
    m_touchDownTargetOffset = dragTarget->position() - PointerOnPlane(eventData);
    Aim(eventData);
    m_parent = dragTarget->parent();
    LiftOut();
    OnBeginDragAction.Raise(this, eventData);
}

void CanvasDrag::OnDrag(PointerEventData& eventData) {
    if (!underWay()) return;
    LiftOut();
    if (eventData.dragging) {
        // A refused move keeps the former goal and raises no OnDragAction.
        if (!MoveValidCheckEvent.Allows(eventData)) return;
        m_isDragging = true;
        Aim(eventData);
        if (sendHoverEvent && !Report(m_hoverHits, onHoverMethodName)) object().SendMessage(onHoverOutMethodName);
    }
    OnDragAction.Raise(this, eventData);
}

void CanvasDrag::Update() {
    if (!m_canDrag || !m_isDragging) return;
    Follow(m_worldPos);
    // Depth is left out, so a difference in z alone does not keep the event firing.
    if (glm::distance(Vec2(dragTarget->position()), Vec2(m_worldPos)) > arrivedDistance)
        OnDragTargetMoveAction.Raise(this);
}

void CanvasDrag::End(const PointerEventData* eventData) {
    if (!underWay()) return;
    LetGo();
    m_dragValid = false;
    Settle();
    if (sendHoverEvent) Report(m_dropHits, onDropMethodName);
    // The back step raises OnEndDragAction itself, with null data, and the sibling index waits for
    // OnBackFinished.
    if (releaseAutoBack) return BackPosition();

    ShiftDepth(-dragOffsetZ);
    MoveUnder(m_parent);
    // Comes after the change of parent, because the index counts among that parent's children.
    dragTarget->setSiblingIndex(m_cacheIndex);
    OnEndDragAction.Raise(this, eventData);
}

void CanvasDrag::OnApplicationFocus(bool focused) {
    if (!focused && m_isDragging) End(nullptr);
}

Vec3 CanvasDrag::PointerOnPlane(const PointerEventData& eventData) const {
    Ref<Camera> camera = rayCastCamera ? rayCastCamera : Camera::Main(world());
    return {camera->ScreenToWorld(eventData.position), dragTarget->position().z};
}

void CanvasDrag::Aim(const PointerEventData& eventData) {
    m_worldPos = PointerOnPlane(eventData) + Vec3(dragOffset / pixelsPerUnit, 0);
    if (!isDragOriginPoint) m_worldPos += m_touchDownTargetOffset;
}

/// False, and no message, when the probe finds nothing.
bool CanvasDrag::Report(ColliderList& hits, std::string_view method) {
    Probe(rayCastMask, raycastDepth, hits);
    if (hits.empty()) return false;
    Notify(hits, method, object());
    object().SendMessage(method, hits);
    return true;
}

// ---- Out of the tray and back

void CanvasDrag::MoveUnder(Ref<Object> parent) {
    if (dragTarget->parent() != parent) dragTarget->SetParent(parent);
}

void CanvasDrag::LiftOut() {
    if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = world().Find(dragingParent);
    MoveUnder(dragingParentNode);
}

void CanvasDrag::BackPosition(DragBackEffect effect, float during) {
    Start();
    LetGo();
    m_isBacking = true;
    OnTweenStartAction.Raise(this);
    OnEndDragAction.Raise(this, nullptr);
    RunBackEffect(effect, during);
}

void CanvasDrag::JumpHome() {
    // The cached position is local, so the old parent must be in place before it is applied.
    MoveUnder(m_parent);
    setPlace(m_cache.position);
}

Tween CanvasDrag::GlideHome(float during) {
    MoveUnder(m_parent);
    return tween::LocalMove(dragTarget, m_cache.position, during);
}

void CanvasDrag::OnBackFinished(DragBackEffect effect) {
    // A destroying effect skips the index and leaves m_isBacking set, so no further drag begins.
    // The flag changes last, so handlers of the two events still see isBacking() as true.
    if (!Destroys(effect)) dragTarget->setSiblingIndex(m_cacheIndex);
    OnTweenOverAction.Raise(this);
    OnTweenOverActionOnce.Raise(this);
    OnTweenOverActionOnce.Clear();
    m_isBacking = Destroys(effect);
}

}  // namespace quillabo
