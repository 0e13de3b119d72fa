/*
 * Keeps a working list of target colliders, which are enabled when a drag begins and disabled when
 * it ends, and turns the drag's hover calls into events. Start fills the list; OnToolHover then
 * makes the first hit found in it the current target before raising its event, and handlers use
 * that target to remove it. Removals shrink the list, and the one that empties it runs the
 * caller's callback. Temporary removals park a target until ResetTempRemoveTarget puts it back.
 */
#include "shell/tools/collision_trigger_tool.h"

#include "engine/particles/particle_system.h"
#include "interaction/canvasdrag/canvas_drag.h"

namespace quillabo {
namespace {

Ref<Object> ArrowOf(Ref<Collider> target) {
    return target ? target->object().TryFind("Arrow") : nullptr;
}

template <class T>
void MoveAll(std::vector<T>& from, std::vector<T>& to) {
    // The source ends up empty, so a second call adds nothing. The two lists must be different
    // vectors.
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

}  // namespace

QUILLABO_COMPONENT(CollisionTriggerTool);

void CollisionTriggerTool::Describe(Description& d) {
    BaseTool::Describe(d);
    d.Field("colliders", &CollisionTriggerTool::colliders);
    d.Field("collidersContainer", &CollisionTriggerTool::collidersContainer);
    d.Field("sendHoverEvtOnce", &CollisionTriggerTool::sendHoverEvtOnce);
    d.Field("dragingParticle", &CollisionTriggerTool::dragingParticle);
    d.Field("hoverParticle", &CollisionTriggerTool::hoverParticle);
    d.Field("onHoverCollisionsEvt", &CollisionTriggerTool::onHoverCollisionsEvt);
    d.Field("onHoverOutCollisionsEvt", &CollisionTriggerTool::onHoverOutCollisionsEvt);
    d.Method("OnToolHover", &CollisionTriggerTool::OnToolHover);
    d.Method("OnToolHoverOut", &CollisionTriggerTool::OnToolHoverOut);
}

void CollisionTriggerTool::Start() {
    BaseTool::Start();
    if (m_drag) {
        m_drag->sendHoverEvent = true;
        // The drag is given its handlers as text, so these names must match the ones registered in
        // Describe.
        m_drag->onHoverMethodName = "OnToolHover";
        m_drag->onHoverOutMethodName = "OnToolHoverOut";
    }
    // A container takes precedence over the list set in the scene, and has to be read before the
    // working copy is made.
    if (collidersContainer) colliders = collidersContainer->GetAllInChildren<Collider>();
    m_colliders = colliders;
    // Removals do not lower this count, so it can serve as the fixed whole that progress is
    // measured against.
    m_totalColliderCount = targetColliderCount();
    EnableTargets(false);
}

void CollisionTriggerTool::ResetStatus() {
    if (!keepStatus) EnableTargets(false);
    m_sendCount = 0;
}

// ---- Dragging

void CollisionTriggerTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    EnableTargets(true);
    if (dragingParticle) dragingParticle->Play();
    // Each drag gets its own allowance under sendHoverEvtOnce.
    m_sendCount = 0;
}

void CollisionTriggerTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    EnableTargets(false);
    if (dragingParticle) dragingParticle->Stop();
    if (hoverParticle) hoverParticle->Stop();
}

void CollisionTriggerTool::OnToolHover(const ColliderList& hits) {
    // Returns before the current target is touched, so in this mode the first target hit in the
    // drag stays current.
    if (sendHoverEvtOnce && m_sendCount > 0) return;
    auto target = std::ranges::find_if(hits, [this](Ref<Collider> hit) { return IsTarget(hit); });
    if (target == hits.end()) return;
    // Set before the event is raised, because handlers ask for currentCollider() to know what to
    // work on.
    m_currentCollider = *target;
    if (hoverParticle && !hoverParticle->isPlaying()) hoverParticle->Play();
    ++m_sendCount;
    onHoverCollisionsEvt.Raise();
}

// The current target is kept, so it can still be removed after the tool has left it.
void CollisionTriggerTool::OnToolHoverOut() {
    onHoverOutCollisionsEvt.Raise();
    if (hoverParticle) hoverParticle->Stop();
}

// ---- Targets

void CollisionTriggerTool::EnableTargets(bool enable) {
    for (Ref<Collider> target : m_colliders)
        if (target) target->setEnabled(enable);
}

bool CollisionTriggerTool::IsTarget(Ref<Collider> col) const {
    return std::ranges::find(m_colliders, col) != m_colliders.end();
}

void CollisionTriggerTool::AddCollider(Ref<Collider> col, Ref<Object> indicator) {
    // To both lists, since the working ones are copied from the scene's if the tool has yet to start.
    colliders.push_back(col);
    m_colliders.push_back(col);
    ++m_totalColliderCount;
    if (!indicator) return;
    draggingTips.push_back(indicator);
    m_draggingTips.push_back(indicator);
}

void CollisionTriggerTool::RemoveCurrentCollider(Callback completeCallBack, bool destory) {
    if (!m_currentCollider) return;
    // The callback runs inside this call, while the current target is still set.
    RemoveTargetCollider(m_currentCollider, std::move(completeCallBack), destory);
    m_currentCollider = nullptr;
}

void CollisionTriggerTool::RemoveTargetCollider(Ref<Collider> col, Callback completeCallBack, bool destory) {
    // Only a call that really takes a target out raises the event or completes the tool. With two
    // targets left, the first removal runs no callback, the second does, and repeating the second
    // does nothing more.
    bool wasTarget = std::erase(m_colliders, col) > 0;
    if (wasTarget) OnTargetRemove.Raise(this);
    // Hidden here, since the end of the drag will no longer know of it.
    if (Ref<Object> arrow = ArrowOf(col); arrow && std::erase(m_draggingTips, arrow) > 0) arrow->SetActive(false);
    // Comes after the arrow was looked up, since the arrow is found through the target's object.
    if (destory && col) col->object().Destroy();
    if (wasTarget && m_colliders.empty() && completeCallBack) completeCallBack();
}

void CollisionTriggerTool::TempRemoveCurrentCollider(Callback completeCallBack) {
    if (!m_currentCollider) return;
    TempRemoveTargetCollider(m_currentCollider, std::move(completeCallBack));
    m_currentCollider = nullptr;
}

void CollisionTriggerTool::TempRemoveTargetCollider(Ref<Collider> col, Callback completeCallBack) {
    if (!IsTarget(col)) return;
    // Parked before the removal below drops it from the working list. The object is not destroyed,
    // so it can return.
    m_TempRemoveColliders.push_back(col);
    if (Ref<Object> arrow = ArrowOf(col)) m_TempRemoveDragTips.push_back(arrow);
    RemoveTargetCollider(col, std::move(completeCallBack), /*destory=*/false);
}

void CollisionTriggerTool::ResetTempRemoveTarget() {
    // Returning targets go to the end of the list, so its order may change. The total needs no
    // correction, as removing them did not lower it.
    MoveAll(m_TempRemoveColliders, m_colliders);
    MoveAll(m_TempRemoveDragTips, m_draggingTips);
}

void CollisionTriggerTool::ClearAllTargets() {
    colliders.clear();
    m_colliders.clear();
    m_draggingTips.clear();
    m_totalColliderCount = 0;
}

}  // namespace quillabo
