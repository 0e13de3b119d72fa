/*
 * Answers what a player can see and touch at this moment, without changing the game. FindArmed
 * lists the things that wait for a touch, Takes tells whether one would get a touch at a given
 * point, and PointOn searches an area for such a point. Places are in the world, and are projected
 * to the screen where the interface or the screen's edge matters.
 */
#include "pilot/sight.h"

#include "engine/canvas/event_system.h"
#include "engine/physics/physics.h"
#include "interaction/touch/input_util.h"
#include "interaction/touch/sprite_drag_hover_listener.h"
#include "interaction/touch/sprite_touch.h"
#include "pilot/finger.h"
#include "shell/hud/base_game_ui_controller.h"

namespace quillabo::pilot {
namespace {

// In screen pixels from the bottom: IsReachable rejects everything lower than this.
constexpr float bannerHeight = 90;

bool IsAwaited(const SpriteTouch& touch) {
    // A touch that nothing listens to is not worth a finger.
    return touch.activeAndEnabled() && !(touch.onDown.empty() && touch.onClick.empty() && touch.onUp.empty());
}

std::optional<Hint> Read(Ref<Object> hint) {
    if (!hint) return {};
    // Without a child named "to" the hint starts and ends in one place, which the player reads as
    // a tap.
    auto end = hint->TryFind("to");
    return Hint{hint->position(), (end ? end : hint)->position()};
}

bool IsOnScreen(World& world, Vec2 screenPoint) {
    return Rect::Between(Vec2(0), world.screenSize()).Contains(screenPoint);
}

}  // namespace

std::optional<Hint> CurrentHint(World& world) {
    // The overlay's hints come before a tagged object in the scene, and its drag before its tap.
    if (auto overlay = BaseGameUIController::Of(world)) {
        if (auto drag = overlay->dragHint()) return Hint{drag->from, drag->to};
        if (auto tap = overlay->tapHint()) return Hint{*tap, *tap};
    }
    return Read(world.FindWithTag("Hint"));
}

std::optional<Hint> HowToPlay(const Object& toy) {
    if (auto hint = Read(toy.Search(Among::All, [](Object& object) { return object.tag == "Hint"; }))) return hint;
    // The fallback looks through the whole world, not just inside the toy, and suggests a tap on
    // the middle of the outline.
    auto outline = toy.world().FindComponent<PolygonCollider>();
    return outline ? std::optional(Hint{outline->bounds().center(), outline->bounds().center()}) : std::nullopt;
}

bool IsArmed(const SpriteDrag& drag) {
    return drag.activeAndEnabled() && drag.touchEnable();
}

std::vector<Armed> FindArmed(World& world) {
    std::vector<Armed> armed;
    for (const Ref<Collider>& area : world.Get<Physics>().colliders()) {
        // A collider with both an armed drag and an awaited touch is listed once, as a drag.
        if (auto drag = area->Get<SpriteDrag>(); drag && IsArmed(*drag)) {
            armed.push_back({area, drag});
        } else if (auto touch = area->Get<SpriteTouch>(); touch && IsAwaited(*touch)) {
            armed.push_back({area});
        }
    }
    return armed;
}

bool WantsHolding(const Armed& armed) {
    auto touch = armed.area->Get<SpriteTouch>();
    // Listening to both down and up is taken to mean that the time between them matters.
    return touch && !touch->onDown.empty() && !touch->onUp.empty();
}

ColliderList TargetsOf(const SpriteDrag& drag) {
    ColliderList targets;
    if (auto listener = drag.Get<SpriteDragHoverListener>()) targets = listener->specifiedTargets;
    // The list is a copy, so the listener keeps its own. An empty result can mean no listener, no
    // targets, or none that is active.
    std::erase_if(targets, [](const Ref<Collider>& target) { return !target || !target->activeAndEnabled(); });
    return targets;
}

bool IsProbeOn(const SpriteDrag& drag, Ref<Collider> target) {
    ColliderList hits;
    drag.Probe(drag.dropRayCastMask, std::numeric_limits<float>::infinity(), hits);
    return std::ranges::find(hits, target) != hits.end();
}

bool IsReachable(World& world, Vec2 point) {
    Vec2 screenPoint = ToScreen(world, point);
    return IsOnScreen(world, screenPoint) && screenPoint.y >= bannerHeight && !InputUtil::isOnUI(world) &&
           !world.Get<EventSystem>().Raycast(screenPoint);
}

bool Takes(const Armed& armed, Vec2 point) {
    World& world = armed.area->world();
    if (!armed.area->Contains(point) || !IsReachable(world, point)) return false;
    if (armed.drag && !armed.drag->dragIgnoreTop) return true;
    // With no drag there must be a SpriteTouch, as FindArmed lists nothing else; that is why it is
    // used unchecked. The area then has to be what the physics finds at the point under this mask.
    LayerMask mask = armed.drag ? armed.drag->dragRayCastMask : armed.area->Get<SpriteTouch>()->layerMask;
    return Ref<Object>(world.Get<Physics>().OverlapPoint(point, mask)) == armed.area;
}

std::optional<Vec2> PointOn(const Collider& area, FunctionRef<bool(Vec2)> accept) {
    constexpr int reach = 4;  // grid points to each side of the middle
    Rect bounds = area.bounds();
    // Rings go outwards from the middle, so the first hit is among the most central. The grid is 9
    // by 9: on bounds 9 units wide, the points lie 0 to 4 units from the centre, never on the
    // edge.
    for (int ring = 0; ring <= reach; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                Vec2 point = bounds.center() + bounds.size() * Vec2(x, y) / (2.0f * reach + 1);
                // Only the rim of the square is new; its inside was tried in earlier rings.
                if (std::max(std::abs(x), std::abs(y)) == ring && area.Contains(point) && accept(point)) return point;
            }
        }
    }
    return {};
}

std::optional<Vec2> ClickPoint(Ref<Object> button) {
    if (!button || !button->activeInHierarchy()) return {};
    World& world = button->world();
    Vec2 screenPoint = ToScreen(world, button->position());
    // The click has to land on the button or something within it, so a button under another
    // element gives no point.
    auto clicked = world.Get<EventSystem>().Probe(screenPoint).pointerClick;
    if (!IsOnScreen(world, screenPoint) || !clicked || !clicked->IsWithin(*button)) return {};
    return button->position();
}

}  // namespace quillabo::pilot
