// Where the player is going, and which buttons of the interface lead there.
#pragma once

#include "engine/scene/world.h"

namespace quillabo::pilot {

class Errand {
public:
    /// `scene` is a button of the map, or "Level4" with the number of an operation, 1 to 8.
    Errand(std::string scene, int operation) : scene(std::move(scene)), operation(operation) {}

    /// Call it every frame. True once the scene has been played and the next one is ready.
    bool Done(World& world);
    /// The first button on the way that can be clicked now, or null.
    Ref<Object> WantedButton(World& world) const;

private:
    std::string scene;
    int operation;
    Ref<Object> visited;
    bool arrived = false;
};

}  // namespace quillabo::pilot
