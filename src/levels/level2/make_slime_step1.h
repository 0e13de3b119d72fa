// The second recipe: a clear base takes in seventeen things from under the sea, and is kneaded into sea slime.
#pragma once

#include "levels/recipe_step.h"

namespace quillabo::Level2 {

class MakeSlimeStep1 final : public RecipeStep {
public:
    static void Describe(Description& d);

    Ref<Collider> slimeBoxTarget;
    Ref<Object> pipes, mascaraCream, polishBottle, blusher, stars, eyeshadow, puffCake;
    Ref<Object> fishtail, ballBox, lipMask, corals;
    /// The two trips to the sea bed.
    Ref<Object> pickPearl, pickShells, bigShell, pickCoral;
    Ref<SpriteDrag> toolLipstick1, toolLipstick2, toolPearl, toolPearlBox, toolMascaraCream, toolPolish, toolStick;
    Ref<SpriteDrag> toolEgg1, toolEgg2, toolGlitter, toolBrush, toolFishBox, toolGreen, toolSpoon, toolKnife;
    Ref<SpriteDrag> toolLatex, toolSlice, toolMixSlime;

    Routine GameFlow() override;

private:
    // make_slime_step1.cpp: what several sub-steps share
    /// Goes to the sea bed, where `place` is, or comes back from it.
    void ShowSeaBed(Ref<Object> place, bool there);
    /// Lifts a slot's picture and lets it drop onto the slime while it fades in.
    static Tween DropOnto(Ref<Slot> slot, float height, float seconds);

    // base.cpp
    Routine AddTransparencySlime();
    Routine PourPipe(Ref<Object> pipe, Props& waiting);
    Routine MixSlime();

    // lipsticks.cpp
    Routine AddLipstick();
    Routine TwistOut(Ref<SpriteDrag> lipstick);
    Routine PokeIn(Ref<SpriteDrag> lipstick);
    Routine TwistOff(Ref<SpriteDrag> lipstick);

    // pearls.cpp
    Routine AddPearls();
    Routine PickShell(Ref<Object> shell, int& left);
    Routine OpenShells(Props& pearlParents);
    Routine OpenShell(Ref<Object> shell, Props& closed, Props& pearlParents);
    Routine FillBigShell(Props pearlParents);
    Routine PourPearls();
    Tween Zoom(Vec2 to, float scale);

    // brushes.cpp
    Routine AddMascaraCream();
    Routine AddPolish();
    Routine DrawOut(Ref<SpriteDrag> brush, Ref<Object> holder, float length);
    Routine AddBlusher();
    Routine AddEyeshadow();

    // pours.cpp
    Routine AddEggs();
    Routine TipEgg(Ref<Object> egg);
    Routine AddGlitter();
    Routine AddLatex();
    Routine AddBallEyeshadow();
    Routine BurstBall(Ref<Object> ball);

    // sea_life.cpp
    Routine AddStars();
    Routine ReleaseStars(Ref<Object> jar, int& left);
    Routine AddFishDeco();
    Routine AddFishTail();
    Routine LeapOut(Ref<Object> fish);
    Routine PlaceFishTail(Ref<Object> tail);

    // scoops.cpp
    struct Scooping {
        Ref<SpriteDrag> tool;
        Ref<Object> jar;
        Ref<SpriteRenderer> load;
        /// Followed by 1 for scooping and by 2 for emptying.
        std::string sound;
    };
    Routine AddGreenGlitter();
    Routine AddLipMask();
    Routine Scoop(Scooping scooping, Ref<Slot> slot, std::function<void()> onTaken);
    Routine Dip(Ref<SpriteDrag> tool, Ref<Object> target);

    // cuts.cpp
    Routine AddPuffCake();
    Routine DropCakePiece(Ref<Object> piece);
    Routine AddCoral();
    Routine PickCoral(Ref<Object> coral, Ref<Object> row, int& picked);
    Routine CutCoral(Ref<Object> board);
};

}  // namespace quillabo::Level2
