// The first half of the third recipe: glue, water and activator are stirred, kneaded and left to set.
#pragma once

#include "levels/recipe_step.h"

namespace quillabo::Level3 {

class MakeSlimeStep1 final : public RecipeStep {
public:
    static void Describe(Description& d);

    Ref<Object> arrows2, glue, clock;
    /// Its first child is where the activator starts; the others are the way it takes.
    Ref<Object> enhancePositions;
    Ref<SpriteDrag> toolWater, toolEnhancer, toolScoop;
    /// The unseen handle that the child slides across the glue bottles.
    Ref<SpriteDrag> toolEmpty;
    Ref<Collider> slimeTarget;

    Routine GameFlow() override;

private:
    // glue_pouring.cpp
    Routine AddGlue();
    Routine DropGlueLid(Ref<Object> bottle);
    Routine PourGlueLayer(Props& bottles, int layer);
    Routine RetireBottle(Ref<Object> bottle, int layer);
    void Squeeze(Ref<Object> bottle, bool squeezed);
    Routine WaitOpenLid(Ref<Object> lid);
    Routine AddWater();
    Routine AddEnhancer();

    // glue_mixing.cpp
    Routine MixGlue();
    Routine Stir();
    Routine Knead();
    Routine LetSet();
};

}  // namespace quillabo::Level3
