/*
 * Binds the scene's named fields to the members of the first recipe half and plays its four stages
 * strictly in turn, each one awaited to its end before the next begins, after the tools have been
 * set up.
 */
#include "levels/level3/make_slime_step1.h"

namespace quillabo::Level3 {

QUILLABO_COMPONENT(MakeSlimeStep1);

void MakeSlimeStep1::Describe(Description& d) {
    // The base class describes its own fields first.
    RecipeStep::Describe(d);
    d.Field("arrows2", &MakeSlimeStep1::arrows2);
    d.Field("glue", &MakeSlimeStep1::glue);
    d.Field("clock", &MakeSlimeStep1::clock);
    d.Field("enhancePositions", &MakeSlimeStep1::enhancePositions);
    d.Field("toolWater", &MakeSlimeStep1::toolWater);
    d.Field("toolEnhancer", &MakeSlimeStep1::toolEnhancer);
    d.Field("toolScoop", &MakeSlimeStep1::toolScoop);
    d.Field("toolEmpty", &MakeSlimeStep1::toolEmpty);
    d.Field("slimeTarget", &MakeSlimeStep1::slimeTarget);
}

Routine MakeSlimeStep1::GameFlow() {
    InitTools(Tools::AsPlaced);
    co_await AddGlue();
    co_await AddWater();
    co_await AddEnhancer();
    co_await MixGlue();
}

}  // namespace quillabo::Level3
