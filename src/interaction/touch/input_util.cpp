/*
 * Answers pointer queries from the world's event system, input and physics, and keeps a block flag
 * for each world that CheckMouseOnUI takes into account.
 */
#include "interaction/touch/input_util.h"

#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quillabo::InputUtil {

bool& isOnUI(World& world) {
    // The type is local to this function, so other code cannot ask the world for it by name and
    // has to come through here. The reference returned lets callers set the flag.
    struct InputBlock {
        bool raised = false;
    };
    return world.Get<InputBlock>().raised;
}

bool CheckMouseOnUI(World& world) {
    return isOnUI(world) || CheckMouseOnCanvas(world);
}

bool CheckMouseOnCanvas(World& world) {
    return world.Get<EventSystem>().IsPointerOverInterface();
}

Vec2 PointerInWorld(World& world, Ref<Camera> camera) {
    if (!camera) camera = Camera::Main(world);
    return camera->ScreenToWorld(world.Get<Input>().pointerPosition());
}

Ref<Collider> ColliderUnderPointer(World& world, LayerMask mask, Ref<Camera> camera) {
    return world.Get<Physics>().OverlapPoint(PointerInWorld(world, camera), mask);
}

}  // namespace quillabo::InputUtil
