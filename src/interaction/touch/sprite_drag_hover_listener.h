// Knows which colliders are a dragged tool's targets, and turns the drag's hover and drop messages into events. A tool
// held on a target raises "enter" once and then "in" every frame; the drag needs `sendHoverEvent`.
#pragma once

#include "core/util/bindable_event.h"
#include "interaction/touch/sprite_drag.h"

namespace quillabo {

class SpriteDragHoverListener : public Component {
public:
    /// Each event brings the tool's object, and some the target's too.
    struct HoveCallBack {
        static void Describe(Description& d);

        BindableEvent1 OnPickEvent;
        BindableEvent2 OnHoverEnterEvent, OnHoverInEvent;
        /// Only over some other collider: empty space reports nothing, and going straight to another target no exit.
        BindableEvent2 OnHoverExitEvent;
        BindableEvent1 OnHoverOutEvent;
        /// Wherever it is dropped; then "in" on a target, or "out" on nothing at all.
        BindableEvent1 OnDropEvent;
        BindableEvent2 OnDropInEvent;
        BindableEvent1 OnDropOutEvent;
    };

    static void Describe(Description& d);

    HoveCallBack callBack;
    ColliderList specifiedTargets;
    /// One for each of the scene's targets; shown while the tool is carried.
    std::vector<Ref<Object>> specifiedTargetIndicators;
    Ref<SpriteDrag> dragger;

    void AddSpecifiedTarget(Ref<Collider> target, Ref<Object> indicator = nullptr);
    /// `target` is a collider, an object or any other component on it. Mind that it is destroyed by default.
    template <class T>
    void RemoveSpecifiedTarget(Ref<T> target, bool destroy = true) {
        Remove(ColliderOf(target), destroy);
    }
    bool IsSpecifiedTarget(Ref<Collider> collider) const;
    int targetCount() const { return static_cast<int>(specifiedTargets.size()); }
    int TotalSpecifiedTargetCount() const { return totalSpecifiedTargetCount; }
    int RemovedSpecifiedTargetCount() const { return removedSpecifiedTargetCount; }

    void SetIndicatorVisiable(bool visible);
    template <class T>
    void HideTargetIndicator(Ref<T> target) {
        ShowIndicator(ColliderOf(target), false);
    }

    void BackPosition() { dragger->EndDragAndBackPosition(); }
    /// Does nothing; `dragger->PauseDragState()` stops a drag.
    void StopDragState() {}

protected:
    void Awake() override;
    void Start() override;

private:
    struct Indicator {
        Ref<Collider> target;
        Ref<Object> object;
    };

    template <class T>
    static Ref<Collider> ColliderOf(Ref<T> target) {
        if constexpr (std::is_convertible_v<T*, Collider*>) {
            return target;
        } else {
            return ColliderOn(target);
        }
    }
    static Ref<Collider> ColliderOn(Ref<Object> object);

    void OnPick();
    void OnTouchMove(const ColliderList& hits);
    void OnDrop(const ColliderList& hits);
    Ref<Collider> FirstTarget(const ColliderList& hits) const;
    void Remove(Ref<Collider> target, bool destroy);
    void AddIndicator(Ref<Collider> target, Ref<Object> indicator);
    void ShowIndicator(Ref<Collider> target, bool visible);

    std::vector<Indicator> m_indicators;
    Ref<Collider> m_hoveringCollider;
    int totalSpecifiedTargetCount = 0, removedSpecifiedTargetCount = 0;
};

}  // namespace quillabo
