// What the game is inviting the child to do. Everything here only looks.
#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace quillabo {
class SpriteDrag;
}

namespace quillabo::pilot {

/// What a hand hint shows. For a tap both ends are the same.
struct Hint {
    Vec2 from, to;
};

/// Something in the play area that is waiting for a press.
struct Armed {
    Ref<Collider> area;
    /// Null if it is only to be touched.
    Ref<SpriteDrag> drag;
};

/// The overlay's hands, or else an active object tagged "Hint", which points to its child "to" if it has one.
std::optional<Hint> CurrentHint(World& world);
/// For a toy whose hint has gone: what that hint showed, or else a tap on its outline.
std::optional<Hint> HowToPlay(const Object& toy);
std::vector<Armed> FindArmed(World& world);
/// Where a tool is wanted, if anywhere.
ColliderList TargetsOf(const SpriteDrag& drag);
bool IsArmed(const SpriteDrag& drag);
/// Whether the game listens both for the press and for the release.
bool WantsHolding(const Armed& armed);
bool IsProbeOn(const SpriteDrag& drag, Ref<Collider> target);

/// On the screen, above the banner, and not behind the interface.
bool IsReachable(World& world, Vec2 point);
/// Whether a press there would be taken by it and by nothing on top of it.
bool Takes(const Armed& armed, Vec2 point);
/// The point nearest to the middle of a collider that is inside it and passes `accept`.
std::optional<Vec2> PointOn(const Collider& area, FunctionRef<bool(Vec2)> accept);
/// Where a tap would click an element of the interface, if it would anywhere.
std::optional<Vec2> ClickPoint(Ref<Object> button);

}  // namespace quillabo::pilot
