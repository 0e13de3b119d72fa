// An overlay that dims the screen and lets an alarm clock tick its round, with the music silenced.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

namespace Bone2D {
class Armature;
}
class Image;

class CountDownClock final : public Component {
public:
    static void Describe(Description& d);
    /// Makes one on the canvas, still hidden. It stays in the scene afterwards.
    static Ref<CountDownClock> Show(World& world);

    Event<Ref<CountDownClock>> OnCountDownDone;

    void StartAnimation() { Run(CountDown()); }

private:
    void Awake() override;
    void OnDisable() override { StopTicking(); }

    Routine CountDown();
    void OnClockCountAnimationDone();
    void StopTicking();

    Ref<Bone2D::Armature> clockArmature;
    Ref<Image> bgMask;
    bool ticking = false;
};

}  // namespace quillabo
