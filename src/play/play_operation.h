// What the eight ways to play have in common: the message that starts them, the hit test on the slime, the prompts,
// and the count of actions that earns praise and the next-step button.
#pragma once

#include "engine/scene/description.h"
#include "play/gaming.h"

namespace quillabo {

class BaseGameUIController;

namespace Level4 {

class SlimeSurface;

class PlayOperation : public Component {
public:
    static void Describe(Description& d);

    LayerMask clickRayCastMask = Layer::Touch;
    /// An outline of its own, in place of the shared slime's.
    Ref<Collider> hitArea;
    /// How widely the shared slime gives way to it, in design pixels.
    float touchRadius = 130;

    /// The cover has faded out: run the intro, and arm.
    virtual void StartGame() = 0;

protected:
    /// Runs behind the cover. An override calls this first.
    void Start() override;

    /// Calls `HitOnSlime` in the frame in which the slime is pressed.
    void CheckHitOnSlime();
    virtual void HitOnSlime(Vec2 /*pos*/) {}
    /// Every second action is praised, and the third brings the next-step button.
    void CountAction();
    /// Until the next-step button; it goes on below 0.
    int actionsLeft() const { return showNextHitCount; }

    /// A line that praise does not talk over.
    void Prompt(std::string_view key);
    void Sound(std::string_view key, float delay = 0);
    void Effect(std::string_view path, float delay = 0);
    Ref<BaseGameUIController> overlay() const;
    Ref<SlimeSurface> surface() const;

    Ref<Gaming> _gaming;
    bool _canHit = false;

private:
    int showNextHitCount = 3;
};

}  // namespace Level4
}  // namespace quillabo
