/*
 * Plays the bottle half of the recipe as a single coroutine. GameFlow hides the tools, then awaits
 * one stage after another, so a stage starts only once the one before it has returned and can rely
 * on what that left in the scene. The stages share the objects and tools that Describe registers
 * by name.
 */
#include "levels/level1/make_slime_step1.h"

namespace quillabo::Level1 {

QUILLABO_COMPONENT(MakeSlimeStep1);

void MakeSlimeStep1::Describe(Description& d) {
    RecipeStep::Describe(d);
    d.Field("plate", &MakeSlimeStep1::plate);
    d.Field("desk", &MakeSlimeStep1::desk);
    d.Field("arrows1", &MakeSlimeStep1::arrows1);
    d.Field("arrows2", &MakeSlimeStep1::arrows2);
    d.Field("arrowRotate", &MakeSlimeStep1::arrowRotate);
    d.Field("toolBottle", &MakeSlimeStep1::toolBottle);
    d.Field("toolShampoo", &MakeSlimeStep1::toolShampoo);
    d.Field("toolWater", &MakeSlimeStep1::toolWater);
    d.Field("toolSalt", &MakeSlimeStep1::toolSalt);
    d.Field("toolSoda", &MakeSlimeStep1::toolSoda);
    d.Field("toolScissor", &MakeSlimeStep1::toolScissor);
}

Routine MakeSlimeStep1::GameFlow() {
    InitTools(Tools::Hidden);
    co_await OpenBottle();
    co_await AddShampoo();
    co_await AddWater();
    co_await Seconds(0.5f);
    co_await AddSalt();
    co_await AddSoda();
    co_await ShakeBottle();
    co_await SunBottle();
    co_await PourBottle();
}

}  // namespace quillabo::Level1
