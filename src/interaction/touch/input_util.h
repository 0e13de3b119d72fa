// What everything that polls the pointer asks first: whether the touch belongs to the interface, and where it is.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace quillabo {

class Camera;
class Collider;
class World;

namespace InputUtil {

/// The global input block, raised while the loading screen is up: `InputUtil::isOnUI(world()) = true`.
bool& isOnUI(World& world);
/// True during the input block too.
bool CheckMouseOnUI(World& world);
/// Whether the pointer, or any finger, is over an interface element.
bool CheckMouseOnCanvas(World& world);

/// Without a camera these two look through the main one.
Vec2 PointerInWorld(World& world, Ref<Camera> camera = nullptr);
Ref<Collider> ColliderUnderPointer(World& world, LayerMask mask, Ref<Camera> camera = nullptr);

}  // namespace InputUtil
}  // namespace quillabo
