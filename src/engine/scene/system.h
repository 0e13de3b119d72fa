// A service that takes part in the frame. The world calls `Step` for each phase, in the order listed here.
#pragma once

namespace quillabo {

enum class Phase {
    Load,        // finished loads are handed over, scenes change
    Input,       //
    Pointer,     // canvas pointer events; then components Start
    Physics,     // 50 times a second of game time, after the components' FixedUpdate; then components Update
    Timers,      //
    Tweens,      //
    Routines,    // then what has appeared since Start
    Animation,   // animators, skeletons, particles; then components LateUpdate
    Late,        // canvas layout
    Draw,        // left out of frames that are not drawn, so it must not change the game's state
    EndOfFrame,  // then whatever was destroyed goes
};

/// What a world keeps for as long as it lives; see `World::Get`.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase phase) = 0;
};

}  // namespace quillabo
