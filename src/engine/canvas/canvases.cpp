/*
 * Keeps the canvases and layout controllers that are in use, settles their layout in the late
 * phase, and finds the topmost object under a screen point. Add puts a component on its list, and
 * UpdateLayout drops those that are gone or switched off, which must be added again to return.
 * OnPostLayout runs only after the layout passes have ended.
 */
#include "engine/canvas/canvases.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_controller.h"

namespace quillabo {
namespace {

/// More than any sensible nesting needs; it only ends a fight between two rules.
constexpr int mostLayoutPasses = 8;

bool IsOff(const Component* component) {
    return !component || !component->activeAndEnabled();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& component) {
    // A component switched off and on again between two updates is still listed, and must not be
    // there twice.
    if (std::ranges::find(list, Ref<T>(component)) == list.end()) list.push_back(component);
}

// Compares places in drawing order, where a descendant comes after its ancestor. Otherwise it
// climbs from a, then from b, until both have the same holder, and compares sibling indices.
bool ComesLater(const Object& a, const Object& b) {
    if (a.IsWithin(b)) return true;
    if (b.IsWithin(a)) return false;
    if (!b.IsWithin(*a.holder())) return ComesLater(*a.holder(), b);
    return a.holder() == b.holder() ? a.siblingIndex() > b.siblingIndex() : ComesLater(a, *b.holder());
}

bool IsDrawnOver(const Canvas& a, const Canvas& b) {
    // The z is negated so that the smaller one ranks higher: at equal layer and order, z = 5 is
    // drawn over z = 10.
    auto rank = [](const Canvas& c) { return std::tuple(c.sortingLayer, c.sortingOrder, -c.position().z); };
    return rank(a) == rank(b) ? ComesLater(a.object(), b.object()) : rank(a) > rank(b);
}

}  // namespace

void Canvases::Add(Canvas& canvas) {
    AddOnce(canvases, canvas);
}

void Canvases::Add(LayoutController& controller) {
    AddOnce(controllers, controller);
}

void Canvases::UpdateLayout() {
    std::erase_if(canvases, [](const auto& canvas) { return IsOff(canvas.get()); });
    std::erase_if(controllers, [](const auto& controller) { return IsOff(controller.get()); });
    // Canvases come first, so that controllers measure against their new sizes.
    for (const auto& canvas : canvases) canvas->FitToCamera();

    bool changed = true;
    // One controller's resize can change what another measures, so all are run again until a pass
    // changes nothing or the limit is reached.
    for (int pass = 0; changed && pass < mostLayoutPasses; ++pass) {
        changed = false;
        for (const auto& controller : controllers) controller->Guard([&] { changed |= controller->Arrange(); });
    }
}

Ref<Object> Canvases::Raycast(Vec2 screenPoint) const {
    const Canvas* topmost = nullptr;
    Ref<Object> topmostHit;
    for (const auto& canvas : canvases) {
        // The list is cleared only in UpdateLayout, so a canvas may have gone off since. One that
        // lies below the best hit so far cannot win and is not searched.
        if (IsOff(canvas.get()) || (topmost && !IsDrawnOver(*canvas, *topmost))) continue;
        // Only a hit makes a canvas the topmost, so one with nothing under the point lets lower
        // canvases be hit.
        if (Ref<Object> hit = canvas->Raycast(screenPoint)) {
            topmost = canvas.get();
            topmostHit = hit;
        }
    }
    return topmostHit;
}

void Canvases::Step(Phase phase) {
    if (phase != Phase::Late) return;
    UpdateLayout();
    // An index stays valid if OnPostLayout leads to another controller being added. The flag is
    // cleared before the call, so a request made during it is kept for a later step.
    for (size_t i = 0; i < controllers.size(); ++i)
        if (LayoutController* controller = controllers[i].get(); std::exchange(controller->m_postLayoutDue, false))
            controller->Guard([&] { controller->OnPostLayout(); });
}

}  // namespace quillabo
