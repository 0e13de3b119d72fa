// The parts of the mixing bottle that the bottle-slime step works on.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {
class Collider;
class DisplayObjects;
class ParticleSystem;
class SpriteRenderer;
}  // namespace quillabo

namespace quillabo::Level1 {

class ToolBottle final : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> display;
    /// What is inside, each at alpha 0 until its turn.
    Ref<SpriteRenderer> bottle_shampoo, bottle_water, bottle_soda, bottle_salt, bottle_mix_1, bottle_mix_2;
    /// The set slime, and the bit of it in the neck that pops the lid.
    Ref<SpriteRenderer> bottle_slime_1, bottle_slime_2;
    /// Two frames, which take turns while it is screwed.
    Ref<DisplayObjects> lid;
    Ref<Collider> target;
    Ref<ParticleSystem> sunStar;
};

}  // namespace quillabo::Level1
