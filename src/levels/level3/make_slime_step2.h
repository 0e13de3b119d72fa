// The second half of the third recipe: thirteen rainbow things decorate the slime, and a finger mixes them in.
#pragma once

#include "levels/recipe_step.h"

namespace quillabo::Level3 {

// The routines share the scene objects below and run one after another from GameFlow. Those that
// handle several props at once pass a shared list by reference, and the caller's frame must keep
// it alive until all of them are done.
class MakeSlimeStep2 final : public RecipeStep {
public:
    static void Describe(Description& d);

    Ref<Object> polish, unicornEyeshadow, gloss, lipstick, cloud, lipMask, puff, blusher, rainbowBox, eyeshadow;
    Ref<SpriteDrag> toolPaillette, toolPinkGel, toolDiamondGlitter, toolKnife, toolPoke, toolBrush, toolScoop;
    Ref<SpriteDrag> toolRollLipMask, toolMixBlusher, toolMixSlime;
    Ref<Collider> slimeTarget;

    Routine GameFlow() override;

private:
    // make_slime_step2.cpp
    Routine BeforeStep();
    Routine MixSlime();

    // polish_and_gloss.cpp
    struct Polishing {
        // Brushes that still have hearts to paint; each is erased when its last heart is full, and
        // the front one is used for the hint.
        Props brushes;
        Ref<Collider> target;
        // Sum of the alpha added to the hearts, rising to about 7, one for each heart.
        float progress = 0;
    };
    Routine AddPolish();
    Routine PaintHearts(Ref<Object> brush, Polishing& polishing);
    Routine AddLipGloss();
    Routine DrawGlossLine(Ref<Object> wand, Props& wands);

    // pours.cpp
    Routine AddPaillette();
    Routine AddDiamondGlitter();
    // Expects the jar on the table with its lid off, and leaves it tilted; the caller sets it
    // upright.
    Routine PourFromJar(Ref<SpriteDrag> jar, WorkPose pose, Ref<Slot> slot);
    Routine AddCloudGlitter();
    Routine AddPinkGel();
    Routine AddRainbowSlime();
    Routine TipCup(Ref<Object> cup, Props& cups);

    // eyeshadows.cpp
    Routine AddUnicornEyeshadow();
    Routine AssembleRainbow(Ref<Object> palette);
    Routine PlacePan(Ref<Object> pan, Ref<Object> spot, Props& pans);
    void HintAtPan(const Props& pans);
    Routine RubRainbowOff(Ref<Object> palette);
    Routine Add4ColorEyeshadow();
    Routine PokeColor(Ref<Object> color);
    Routine PourColor(Ref<Object> color);

    // lipsticks.cpp
    Routine AddLipstick();
    // onPlate is the index of the next free slice on the plate and is advanced by one per cut.
    Routine CutLipstick(Ref<Object> stick, Ref<Object> plate, int& onPlate);
    Routine PourPlate(Ref<Object> plate);

    // powders.cpp
    Routine AddFlowerLipMask();
    // Started without being awaited; the landing of the last drop is what ends the rubbing.
    Routine LandDrop(Ref<Object> drop, Ref<Object> rollTarget);
    Routine AddHeartPuff();
    Routine ScrapePuff(ColliderList cells);
    Routine BrushPuff(ColliderList cells);
    Routine AddBlusher();
};

}  // namespace quillabo::Level3
