// What dragging a sprite and dragging an interface element have in common: the settings, the damped follow, the probe
// for what lies underneath and the ways of going back. SpriteDrag and CanvasDrag add the pointer and the events.
//
// Hover and drop messages bring the dragged `Ref<Object>` to what was hit, and the `ColliderList` to the drag's own
// object.
#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace quillabo {

class Camera;

class DragBase : public Component {
public:
    enum class TriggerType { Point, Circle, Range };
    enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };

    static void Describe(Description& d);

    /// What moves; this object unless set.
    Ref<Object> dragTarget;
    Ref<Camera> rayCastCamera;
    /// Follow the pointer at `dragOffset` instead of where it took hold.
    bool isDragOriginPoint = false;
    Vec2 dragOffset{0};
    float dragOffsetZ = 0;
    float dragChangeScale = 1;
    float dragChangeRotate = 0;

    /// Where the probe sits; the drag target unless set.
    Ref<Object> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius = 0.5f;
    /// Half the size of the box.
    Vec2 triggerRange{0.5f};
    bool sendHoverEvent = false;
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;
    Ease tweenEase = Ease::Linear;

    bool isDragging() const { return m_isDragging && m_isDown; }
    bool canDrag() const { return m_canDrag; }
    /// False also drops a drag that is under way, where it is.
    void setCanDrag(bool can);

    /// The probe's place in the world. These two work before the component has started.
    Vec3 probePosition() const;
    Vec3 orginToTriggerOffset() const;
    /// Lists what the probe touches now. Nothing is sent.
    void Probe(LayerMask mask, float depth, ColliderList& hits) const;

    // Back to how it was when the component started.
    void SetDefaultPosition();
    void SetDefaultRotation();
    void SetDefaultScale();

    /// Sends it back to where its last drag began.
    void BackPosition() { BackPosition(backEffect, backDuring); }
    virtual void BackPosition(DragBackEffect effect, float during) = 0;

protected:
    void Start() override;
    bool hasStarted() const { return m_default.has_value(); }
    void OnEnable() override { LetGo(); }
    void OnDisable() override { LetGo(); }

    /// The space in which positions are remembered: the world's for a sprite, the parent's for an interface element.
    virtual Vec3 place() const = 0;
    virtual void setPlace(Vec3 place) = 0;
    /// Clears the pressed and dragging flags.
    virtual void LetGo();

    Object::Pose pose() const;
    /// Remembers the pose to go back to, and starts to grow and turn into the carried one.
    void TakeUp(bool grow, float growTime);
    void ShiftDepth(float z);
    void Follow(Vec3 goal);
    /// Starts to shrink and turn back.
    void Settle();

    bool IsOwn(const Ref<Collider>& hit) const;
    /// Sends a message, with the dragged object, to every hit but this object.
    void Notify(std::span<const Ref<Collider>> hits, std::string_view method, Ref<Object> dragged) const;

    static bool IsTweened(DragBackEffect effect);
    static bool Destroys(DragBackEffect effect);
    void RunBackEffect(DragBackEffect effect, float during);
    /// Puts it at the cached position, among its neighbours again.
    virtual void JumpHome() = 0;
    virtual Tween GlideHome(float during) = 0;
    virtual void OnBackFinished(DragBackEffect effect) = 0;

    Object::Pose m_cache;
    bool m_isDown = false, m_isDragging = false, m_canDrag = true;
    /// Two lists, since whoever hears of a hover may end the drag there and then.
    ColliderList m_hoverHits, m_dropHits;

private:
    const Object& target() const { return dragTarget ? *dragTarget : object(); }
    const Object& probeOrigin() const { return triggerPos ? *triggerPos : target(); }
    void RestorePose(Vec3 scale);
    Tween FadeOut(float during);

    std::optional<Object::Pose> m_default;
    float m_dragMoveDamp = 0;
    /// Into the carried pose, or out of it.
    Tween m_scaling, m_turning;
};

}  // namespace quillabo
