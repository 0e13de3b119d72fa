// Makes a sprite draggable with one finger. It polls the pointer, lifts the sprite above the others while it is
// carried, tells what lies under it by message, and sends it back on release. Every tool of the recipes is one.
#pragma once

#include "interaction/touch/drag_base.h"
#include "interaction/touch/valid_check.h"

namespace quillabo {

class SpriteRenderer;

class SpriteDrag : public DragBase {
public:
    using DragValidCheck = ValidCheck<>;
    using DragEvent = Event<Ref<SpriteDrag>>;

    static void Describe(Description& d);

    LayerMask dragRayCastMask = LayerMask::All();
    LayerMask dropRayCastMask = LayerMask::All();
    /// Ignore presses on the interface.
    bool dragCheckCanvas = true;
    /// A press counts only if no other collider lies on top.
    bool dragIgnoreTop = true;
    /// Only the probe's first hit gets a message.
    bool dropIgnoreBottom = true;
    std::string dragSortLayerName;
    int dragChangeOrder = 0;
    bool moveEnable = true;
    /// The first one under the drag target, once the component has started.
    Ref<SpriteRenderer> spriteRender;

    DragValidCheck DragValidCheckEvent;
    DragEvent OnPrevBeginDragAction, OnBeginDragAction;
    /// Every frame while it follows, after the hover messages.
    DragEvent OnDragAction;
    /// After the back step has started and the drop messages have gone out.
    DragEvent OnEndDragAction;
    /// A drag stopped without a release: it was paused, disabled or sent back. For silencing what runs while it lasts.
    DragEvent OnDragInterruptedAction;
    DragEvent OnTweenStartAction, OnTweenBackAction, OnTweenBackActionOnce;

    /// While off, the pointer is ignored altogether, even in the middle of a drag.
    bool touchEnable() const { return m_touchEnable; }
    void setTouchEnable(bool enable) { m_touchEnable = enable; }
    bool isPaused() const { return m_isPauseDrag; }
    double mouseDownTime() const { return m_downTime; }
    Vec2 mousePressPosition() const { return m_mousePressPosition; }
    /// Where the back step goes, in the world.
    Vec3 cachePosition() const { return m_cache.position; }
    void setCachePosition(Vec3 position) { m_cache.position = position; }
    Vec3 cacheScale() const { return m_cache.scale; }
    void setCacheScale(Vec3 scale) { m_cache.scale = scale; }

    using DragBase::BackPosition;
    void BackPosition(DragBackEffect effect, float during) override;
    /// Freezes a drag where it is, so that a script can take the sprite over.
    void PauseDragState();
    /// It follows again after a new press on it.
    void ResumeDragState();
    /// Releases it, paused or not, as if the finger had lifted.
    void EndDragAndBackPosition();
    void EndDragAndBackPosition(Vec3 newPosition);

    void OnPointerBeginDrag();
    void OnPointerDragHandler();
    void OnPointerUpHandler();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Update() override;
    Vec3 place() const override { return dragTarget->position(); }
    void setPlace(Vec3 place) override { dragTarget->setPosition(place); }
    void LetGo() override;
    void JumpHome() override;
    Tween GlideHome(float during) override;
    void OnBackFinished(DragBackEffect effect) override;

    bool IsPressedOn();
    Vec3 PointerAtTargetDepth() const;
    void SendHover();
    void SendDrop();
    static std::span<const Ref<Collider>> Considered(const ColliderList& hits, bool firstOnly);
    void Lift();
    void RestoreSorting();

    bool m_touchEnable = true, m_isPauseDrag = false;
    Vec3 m_dragOffset{0};
    Vec2 m_mousePressPosition{0};
    double m_downTime = 0;
    std::string m_sortLayerName;
    std::vector<Ref<SpriteRenderer>> m_lifted;
};

}  // namespace quillabo
