/*
 * Registers the component and pairs each of its references with a name in the description, leaving
 * all behaviour to the code that uses the bottle. The names are spelled exactly like the members,
 * and a reference added to the class needs its own entry here to be described.
 */
#include "levels/level1/tool_bottle.h"

#include "core/util/display_objects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo::Level1 {

QUILLABO_COMPONENT(ToolBottle);

void ToolBottle::Describe(Description& d) {
    d.Field("display", &ToolBottle::display);
    d.Field("bottle_shampoo", &ToolBottle::bottle_shampoo);
    d.Field("bottle_water", &ToolBottle::bottle_water);
    d.Field("bottle_soda", &ToolBottle::bottle_soda);
    d.Field("bottle_salt", &ToolBottle::bottle_salt);
    d.Field("bottle_mix_1", &ToolBottle::bottle_mix_1);
    d.Field("bottle_mix_2", &ToolBottle::bottle_mix_2);
    d.Field("bottle_slime_1", &ToolBottle::bottle_slime_1);
    d.Field("bottle_slime_2", &ToolBottle::bottle_slime_2);
    d.Field("lid", &ToolBottle::lid);
    d.Field("target", &ToolBottle::target);
    d.Field("sunStar", &ToolBottle::sunStar);
}

}  // namespace quillabo::Level1
