// What moves in the frame's animation phase: after the scripts, tweens and routines, and before LateUpdate.
#pragma once

namespace quillabo {

class Component;

class Animated {
protected:
    ~Animated() = default;

    /// Call it once, from Awake. `Animate` then runs in every frame in which `self` is active and enabled.
    void JoinAnimationPhase(Component& self);

private:
    friend class AnimationPhase;
    virtual void Animate(float deltaTime) = 0;
};

}  // namespace quillabo
