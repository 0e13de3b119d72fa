/*
 * Turns the host's queued events into the state that holds for one frame. Push only stores them;
 * Step clears what the last frame reported and hands events to Apply, which updates the contacts
 * and the pointer. An Up and a loss of focus both end a touch through Lift.
 */
#include "engine/input/input.h"

#include "engine/scene/world.h"

namespace quillabo {

using Kind = InputEvent::Kind;

void Input::Push(const InputEvent& event) {
    queue.push_back(event);
}

void Input::Step(Phase phase) {
    if (phase != Phase::Input) return;
    pressed = released = back = false;
    std::erase_if(contacts, [](const Touch& touch) { return touch.stage == Touch::Stage::Ended; });
    for (Touch& touch : contacts) touch = {touch.finger, Touch::Stage::Stationary, touch.position};

    // Moves run on until the first event of another kind, which ends the frame's share: Move,
    // Move, Down, Up takes three now and leaves the Up for the next frame.
    for (bool more = true; more && !queue.empty(); queue.pop_front()) {
        Apply(queue.front());
        more = queue.front().kind == Kind::Move;
    }
}

void Input::Apply(const InputEvent& event) {
    auto known = std::ranges::find(contacts, event.finger, &Touch::finger);
    switch (event.kind) {
        case Kind::Down:
            if (known != contacts.end() || (!multiTouchEnabled && !contacts.empty())) break;
            contacts.push_back({event.finger, Touch::Stage::Began, event.position});
            if (held) break;
            pressed = held = true;
            pointerFinger = event.finger;
            pointer = event.position;
            break;
        case Kind::Move:
        case Kind::Up:
            // While held, only the finger that pressed moves the pointer; otherwise only the mouse
            // does, as it hovers.
            if (event.finger == (held ? pointerFinger : InputEvent::mouse)) pointer = event.position;
            if (known == contacts.end()) break;
            // Several moves in a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
            known->delta += event.position - std::exchange(known->position, event.position);
            known->stage = Touch::Stage::Moved;
            if (event.kind == Kind::Up) Lift(*known);
            break;
        case Kind::Back: back = true; break;
        case Kind::FocusLost:
            // The release will happen in some other window, where we would never hear of it.
            for (Touch& touch : contacts) Lift(touch);
            world.SendFocus(false);
            break;
        case Kind::FocusGained: world.SendFocus(true); break;
    }
}

void Input::Lift(Touch& touch) {
    touch.stage = Touch::Stage::Ended;
    if (held && touch.finger == pointerFinger) {
        held = false;
        released = true;
    }
}

}  // namespace quillabo
