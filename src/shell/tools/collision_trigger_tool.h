// A tool of the tray that works on colliders in the scene. Its targets are switched on only while it is dragged; it
// reports being over one, and the level takes them away one by one. A target's child "Arrow" may be among its tips.
#pragma once

#include "engine/physics/collider.h"
#include "shell/tools/base_tool.h"

namespace quillabo {

class ParticleSystem;

class CollisionTriggerTool : public BaseTool {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);

    /// The targets: these, or all that are active on and below the container when the tool starts.
    ColliderList colliders;
    Ref<Object> collidersContainer;
    /// At most one hover event in a drag.
    bool sendHoverEvtOnce = false;
    /// They play while it is dragged, and while it is over a target.
    Ref<ParticleSystem> dragingParticle, hoverParticle;

    /// At every move over a target, and over nothing at all.
    Event<> onHoverCollisionsEvt, onHoverOutCollisionsEvt;
    Event<Ref<CollisionTriggerTool>> OnTargetRemove;

    /// The target that it was over last.
    Ref<Collider> currentCollider() const { return m_currentCollider; }
    const ColliderList& remainderColliders() const { return m_colliders; }
    int targetColliderCount() const { return static_cast<int>(m_colliders.size()); }
    int totalColliderCount() const { return m_totalColliderCount; }

    void AddCollider(Ref<Collider> col, Ref<Object> indicator = nullptr);
    // The callback of a removal is called if that was the last target.
    void RemoveCurrentCollider(Callback completeCallBack = {}, bool destory = true);
    void RemoveTargetCollider(Ref<Collider> col, Callback completeCallBack = {}, bool destory = true);
    /// Until `ResetTempRemoveTarget`.
    void TempRemoveCurrentCollider(Callback completeCallBack = {});
    void TempRemoveTargetCollider(Ref<Collider> col, Callback completeCallBack = {});
    void ResetTempRemoveTarget();
    void ClearAllTargets();

    void ResetStatus() override;

protected:
    void Start() override;
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;
    virtual void OnToolHover(const ColliderList& hits);
    virtual void OnToolHoverOut();

private:
    void EnableTargets(bool enable);
    bool IsTarget(Ref<Collider> col) const;

    ColliderList m_colliders, m_TempRemoveColliders;
    std::vector<Ref<Object>> m_TempRemoveDragTips;
    Ref<Collider> m_currentCollider;
    int m_totalColliderCount = 0, m_sendCount = 0;
};

}  // namespace quillabo
