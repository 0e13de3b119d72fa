/*
 * Turns gestures given in world units into input events, spread over frames. The gestures end in
 * Send, which projects the finger's place through the camera at the moment of sending and then
 * waits a frame, so each event gets a frame of its own. A nudge or slide goes on from wherever the
 * finger was left, so a press has to come first.
 */
#include "pilot/finger.h"

#include "engine/render/camera.h"

namespace quillabo::pilot {

using Kind = InputEvent::Kind;

Vec2 ToScreen(World& world, Vec2 point) {
    auto camera = Camera::Main(world);
    return camera ? camera->WorldToScreen(point) : Vec2(0);
}

Vec2 ToWorld(World& world, Vec2 screenPoint) {
    auto camera = Camera::Main(world);
    return camera ? camera->ScreenToWorld(screenPoint) : Vec2(0);
}

Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

Routine Finger::Send(Kind kind) {
    world.Get<Input>().Push({kind, glm::clamp(ToScreen(world, at), Vec2(0), world.screenSize() - 1.0f)});
    co_await NextFrame();
}

Routine Finger::Press(Vec2 point) {
    at = point;
    co_await Send(Kind::Down);
    co_await Frames(2);  // No finger starts to move in the instant that it lands.
}

Routine Finger::Nudge(Vec2 goal, float speed) {
    float distance = glm::distance(at, goal);
    // The last step lands exactly on the goal, which lets Slide stop on a plain comparison: 0.3
    // units at 0.12 a frame take three steps.
    at = distance <= speed ? goal : at + (goal - at) * (speed / distance);
    return Send(Kind::Move);
}

Routine Finger::Slide(Vec2 goal, float speed) {
    while (at != goal) co_await Nudge(goal, speed);
}

Routine Finger::Lift() {
    return Send(Kind::Up);
}

Routine Finger::Tap(Vec2 point) {
    co_await Press(point);
    co_await Lift();
}

Routine Finger::Swipe(Vec2 from, Vec2 to, float speed) {
    co_await Press(from);
    co_await Slide(to, speed);
    co_await Lift();
}

Routine Finger::LookAway() {
    co_await Send(Kind::FocusLost);
    co_await Frames(10);
    co_await Send(Kind::FocusGained);
}

}  // namespace quillabo::pilot
