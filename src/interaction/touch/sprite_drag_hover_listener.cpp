/*
 * Turns a dragged tool's hover and drop messages into events about its listed targets, and shows
 * their indicators while it is carried. The messages bring the colliders that were hit, and
 * FirstTarget picks the first listed one. The target of the last hover report stays in
 * m_hoveringCollider, which tells entering from staying and leaving; a drop or a finished tween
 * back clears it. Awake needs a SpriteDrag, to whose events Start then subscribes.
 */
#include "interaction/touch/sprite_drag_hover_listener.h"

#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteDragHoverListener);

void SpriteDragHoverListener::HoveCallBack::Describe(Description& d) {
    d.Field("OnPickEvent", &HoveCallBack::OnPickEvent);
    d.Field("OnHoverEnterEvent", &HoveCallBack::OnHoverEnterEvent);
    d.Field("OnHoverInEvent", &HoveCallBack::OnHoverInEvent);
    d.Field("OnHoverExitEvent", &HoveCallBack::OnHoverExitEvent);
    d.Field("OnHoverOutEvent", &HoveCallBack::OnHoverOutEvent);
    d.Field("OnDropEvent", &HoveCallBack::OnDropEvent);
    d.Field("OnDropInEvent", &HoveCallBack::OnDropInEvent);
    d.Field("OnDropOutEvent", &HoveCallBack::OnDropOutEvent);
}

void SpriteDragHoverListener::Describe(Description& d) {
    d.Field("callBack", &SpriteDragHoverListener::callBack);
    d.Field("specifiedTargets", &SpriteDragHoverListener::specifiedTargets);
    d.Field("specifiedTargetIndicators", &SpriteDragHoverListener::specifiedTargetIndicators);
    // The messages of the same names that come from other tools carry an object, and so pass these by.
    d.Method("OnHover", &SpriteDragHoverListener::OnTouchMove);
    d.Method("OnDrop", &SpriteDragHoverListener::OnDrop);
    d.Method("BackPosition", &SpriteDragHoverListener::BackPosition);
}

void SpriteDragHoverListener::Awake() {
    dragger = Require<SpriteDrag>();
    totalSpecifiedTargetCount += targetCount();
    // Targets and indicators are paired by index, so lists of unequal length pair nothing: three
    // targets with two indicators show none.
    if (specifiedTargetIndicators.size() != specifiedTargets.size()) return;
    for (size_t i = 0; i < specifiedTargets.size(); ++i)
        AddIndicator(specifiedTargets[i], specifiedTargetIndicators[i]);
}

void SpriteDragHoverListener::Start() {
    dragger->OnBeginDragAction.Add(this, [this] { OnPick(); });
    // A tool sent back without a drop would otherwise still remember its target, and the next
    // hover over it would raise "in" without "enter".
    dragger->OnTweenBackAction.Add(this, [this] { m_hoveringCollider = nullptr; });
}

// ---- Targets

Ref<Collider> SpriteDragHoverListener::ColliderOn(Ref<Object> object) {
    return object ? object->Get<Collider>() : nullptr;
}

void SpriteDragHoverListener::AddSpecifiedTarget(Ref<Collider> target, Ref<Object> indicator) {
    if (!target) return;
    specifiedTargets.push_back(target);
    ++totalSpecifiedTargetCount;
    AddIndicator(target, indicator);
}

void SpriteDragHoverListener::Remove(Ref<Collider> target, bool destroy) {
    if (!target) return;
    std::erase(specifiedTargets, target);
    // The total stays as it is, so progress can be read from the two counts: of three targets set
    // in the scene, one removal gives 1 of 3, with targetCount() at 2.
    ++removedSpecifiedTargetCount;
    std::erase_if(m_indicators, [&](const Indicator& indicator) { return indicator.target == target; });
    if (destroy) target->object().Destroy();
}

bool SpriteDragHoverListener::IsSpecifiedTarget(Ref<Collider> collider) const {
    return collider && std::ranges::find(specifiedTargets, collider) != specifiedTargets.end();
}

Ref<Collider> SpriteDragHoverListener::FirstTarget(const ColliderList& hits) const {
    for (const Ref<Collider>& hit : hits)
        if (IsSpecifiedTarget(hit)) return hit;
    return nullptr;
}

// ---- Indicators

void SpriteDragHoverListener::AddIndicator(Ref<Collider> target, Ref<Object> indicator) {
    if (!target || !indicator) return;
    // ShowIndicator stops at the first entry for a target, so a second indicator could not be
    // reached.
    if (std::ranges::find(m_indicators, target, &Indicator::target) != m_indicators.end())
        return world().log().Error("{} has an indicator already", target->path());
    m_indicators.push_back({target, indicator});
}

void SpriteDragHoverListener::ShowIndicator(Ref<Collider> target, bool visible) {
    auto found = std::ranges::find(m_indicators, target, &Indicator::target);
    if (target && found != m_indicators.end() && found->object) found->object->SetActive(visible);
}

void SpriteDragHoverListener::SetIndicatorVisiable(bool visible) {
    for (const Ref<Collider>& target : specifiedTargets) ShowIndicator(target, visible);
}

// ---- The drag's reports

void SpriteDragHoverListener::OnPick() {
    callBack.OnPickEvent.Raise(this);
    SetIndicatorVisiable(true);
}

void SpriteDragHoverListener::OnTouchMove(const ColliderList& hits) {
    Ref<Collider> target = FirstTarget(hits);
    // Reports of A, A, B and then twice of some other collider raise enter A, in A, enter B, exit
    // B and out.
    Ref<Collider> before = std::exchange(m_hoveringCollider, target);
    if (target) {
        (target == before ? callBack.OnHoverInEvent : callBack.OnHoverEnterEvent).Raise(this, target);
    } else if (before) {
        callBack.OnHoverExitEvent.Raise(this, before);
    } else {
        callBack.OnHoverOutEvent.Raise(this);
    }
}

void SpriteDragHoverListener::OnDrop(const ColliderList& hits) {
    m_hoveringCollider = nullptr;
    callBack.OnDropEvent.Raise(this);
    // Hidden before OnDropInEvent, whose listeners may remove the target and with it the entry
    // that leads to its indicator.
    SetIndicatorVisiable(false);
    if (Ref<Collider> target = FirstTarget(hits)) {
        callBack.OnDropInEvent.Raise(this, target);
    } else if (hits.empty()) {
        // Hits without a target among them raise neither "in" nor "out", just OnDropEvent.
        callBack.OnDropOutEvent.Raise(this);
    }
}

}  // namespace quillabo
