// Makes an interface element draggable: a tool pulled out of its tray, a puzzle piece. The twin of SpriteDrag, but it
// is driven by the canvas's pointer events, remembers local positions, and is lifted by changing parents.
//
// Its `dragOffset` is in pixels, and comes on top of the place where the finger took hold.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "interaction/touch/drag_base.h"
#include "interaction/touch/valid_check.h"

namespace quillabo {

class CanvasDrag : public DragBase,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    using DragValidCheck = ValidCheck<PointerEventData>;
    using DragEvent = Event<Ref<CanvasDrag>>;
    using PointerEvent = Event<Ref<CanvasDrag>, PointerEventData>;

    CanvasDrag();
    static void Describe(Description& d);

    /// The probe finds colliders of these layers whose z lies within plus and minus the depth.
    LayerMask rayCastMask = Layer::Default;
    float raycastDepth = 100;
    /// Its parent while it is dragged; unless set, the object named `dragingParent`.
    Ref<Object> dragingParentNode;
    std::string dragingParent = "Canvas";
    /// Begin on the press, without waiting for the finger to move.
    bool dragOnPointerDown = true;

    DragValidCheck DragValidCheckEvent, MoveValidCheckEvent;
    PointerEvent OnPrevBeginDragAction, OnBeginDragAction, OnDragAction;
    /// Without pointer data when focus is lost, and at the start of every back step.
    Event<Ref<CanvasDrag>, const PointerEventData*> OnEndDragAction;
    /// Every frame while it is still catching up with the finger.
    DragEvent OnDragTargetMoveAction;
    DragEvent OnTweenStartAction, OnTweenOverAction, OnTweenOverActionOnce;

    Ref<Object> prevParent() const { return m_parent; }
    bool isBacking() const { return m_isBacking; }
    /// Where it is heading.
    Vec3 dragTargetWorldPos() const { return m_worldPos; }
    void setDragTargetWorldPos(Vec3 goal) { m_worldPos = goal; }
    void SetDefaultIndex();

    using DragBase::BackPosition;
    void BackPosition(DragBackEffect effect, float during) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override { End(&eventData); }
    void OnPointerUp(PointerEventData& eventData) override { End(&eventData); }

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Update() override;
    Vec3 place() const override { return dragTarget->localPosition(); }
    void setPlace(Vec3 place) override { dragTarget->setLocalPosition(place); }
    void JumpHome() override;
    Tween GlideHome(float during) override;
    void OnBackFinished(DragBackEffect effect) override;

    bool underWay() const { return enabled() && m_canDrag && m_isDown; }
    void End(const PointerEventData* eventData);
    Vec3 PointerOnPlane(const PointerEventData& eventData) const;
    void Aim(const PointerEventData& eventData);
    void MoveUnder(Ref<Object> parent);
    void LiftOut();
    bool Report(ColliderList& hits, std::string_view method);

    Ref<Object> m_parent;
    int m_cacheIndex = 0, m_defaultIndex = 0;
    Vec3 m_worldPos{0}, m_touchDownTargetOffset{0};
    bool m_dragValid = false, m_isBacking = false;
};

}  // namespace quillabo
