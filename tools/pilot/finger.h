// The test player's only hold on the game. Points are in the world; each gesture is a routine that takes frames.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace quillabo::pilot {

Vec2 ToScreen(World& world, Vec2 point);
Vec2 ToWorld(World& world, Vec2 screenPoint);

class Finger {
public:
    /// World units a frame: about a screen's width in a second.
    static constexpr float usualSpeed = 0.12f;

    explicit Finger(World& world) : world(world) {}

    Vec2 point() const { return at; }

    Routine Press(Vec2 point);
    /// One frame's movement.
    Routine Nudge(Vec2 goal, float speed = usualSpeed);
    Routine Slide(Vec2 goal, float speed = usualSpeed);
    Routine Lift();
    Routine Tap(Vec2 point);
    Routine Swipe(Vec2 from, Vec2 to, float speed = usualSpeed);
    /// Switches to another window and back, which ends any press.
    Routine LookAway();

private:
    Routine Send(InputEvent::Kind kind);

    World& world;
    Vec2 at{0};
};

Routine Frames(int count);

}  // namespace quillabo::pilot
