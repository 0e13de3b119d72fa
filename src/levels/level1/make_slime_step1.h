// The first half of the first recipe: a clear slime without glue, mixed in a bottle, set in the sun and squeezed out
// onto a plate.
#pragma once

#include "levels/level1/tool_bottle.h"
#include "levels/recipe_step.h"

namespace quillabo::Level1 {

class MakeSlimeStep1 final : public RecipeStep {
public:
    static void Describe(Description& d);

    Ref<Object> plate, desk;
    /// The hints for shaking up and down, for shaking sideways, and for turning the lid.
    Ref<Object> arrows1, arrows2, arrowRotate;
    Ref<ToolBottle> toolBottle;
    Ref<SpriteDrag> toolShampoo, toolWater, toolSalt, toolSoda, toolScissor;

    Routine GameFlow() override;

private:
    // bottle_lid.cpp
    Routine OpenBottle();
    Routine RotateOpenLid(Ref<DisplayObjects> lid);
    Routine RotateCloseLid(Ref<DisplayObjects> lid);
    Routine RotatePopupLid(Ref<DisplayObjects> lid);
    Routine Screw(Ref<DisplayObjects> lid, float rise);
    Routine TurnLid(Ref<DisplayObjects> lid, float rise);

    // bottle_ingredients.cpp
    Routine AddShampoo();
    Routine AddWater();
    Routine AddSalt();
    Routine AddSoda();
    Routine CutSodaOpen();
    /// From the drag to the tool's leaving. `contents`, if given, is the picture of what the tool holds.
    Routine PourIntoBottle(Ref<SpriteDrag> tool, WorkPose pose, Ref<SpriteRenderer> layer, float seconds,
                           Ref<SpriteRenderer> contents = nullptr);

    // bottle_mixing.cpp
    Routine ShakeBottle();
    Routine ShakeSideways();
    Routine ShakeUpAndDown();
    Routine SunBottle();
    Routine CarryOutside();
    Routine Shine(Ref<Object> sun, Ref<SpriteRenderer> layer, float gain);
    Routine CarryBack(Vec3 place);

    // bottle_pouring.cpp
    Routine PourBottle();
    Routine SqueezeOut(int number);
    Routine MergePieces();
};

}  // namespace quillabo::Level1
