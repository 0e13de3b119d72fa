// The pointer, the fingers and the back key as one frame sees them. The host queues what happens; each frame takes at
// most one press or release from the queue, so a tap shorter than a frame is never lost.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace quillabo {

class World;

struct InputEvent {
    enum class Kind { Down, Move, Up, Back, FocusLost, FocusGained };
    static constexpr int mouse = -1;

    Kind kind;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    int finger = mouse;
};

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    enum class Stage { Began, Moved, Stationary, Ended };

    int finger = InputEvent::mouse;
    Stage stage = Stage::Began;
    Vec2 position{0}, delta{0};
};

class Input final : public System {
public:
    explicit Input(World& world) : world(world) {}

    void Push(const InputEvent& event);

    // The pointer is the mouse, or the finger that came down first.
    Vec2 pointerPosition() const { return pointer; }
    /// Only in the frame of the press.
    bool pointerDown() const { return pressed; }
    /// From the frame of the press up to, but not including, that of the release.
    bool pointerHeld() const { return held; }
    /// Only in the frame of the release.
    bool pointerUp() const { return released; }
    bool backDown() const { return back; }

    /// Includes a touch that ended in this frame.
    std::span<const Touch> touches() const { return contacts; }
    int touchCount() const { return static_cast<int>(contacts.size()); }
    /// When off, further fingers are ignored for as long as they stay down.
    bool multiTouchEnabled = true;

    void Step(Phase phase) override;

private:
    void Apply(const InputEvent& event);
    void Lift(Touch& touch);

    World& world;
    std::deque<InputEvent> queue;
    std::vector<Touch> contacts;
    Vec2 pointer{0};
    int pointerFinger = InputEvent::mouse;
    bool pressed = false, held = false, released = false, back = false;
};

}  // namespace quillabo
