// The second half of the first recipe: the clear slime is given a face and a garland of make-up, one cosmetic after
// another, and is then folded up and kneaded.
#pragma once

#include "levels/recipe_step.h"

namespace quillabo {
class RenderTexturePainter;
class SpriteTouch;
}  // namespace quillabo

namespace quillabo::Level1 {

class MakeSlimeStep2 final : public RecipeStep {
public:
    static void Describe(Description& d);

    // Each holder is followed by the tools that lie in it or are used with it.
    Ref<Object> polish1, polish2;
    Ref<SpriteDrag> tool1Polish, tool2Polish, toolLipBox, toolLip;
    Ref<Object> lipstickBox, lipstick1, lipstick2;
    Ref<SpriteDrag> toolLipstick1, toolLipstick2;
    Ref<Object> powder;
    Ref<SpriteDrag> toolPowder, toolPowderBottle, toolGlitter1;
    Ref<Object> eyeShadow;
    /// The ball lipstick. Its stick also pokes the eyeshadow loose.
    Ref<CapsuleCollider> lippie;
    Ref<SpriteDrag> toolLippieStick, toolKnife;
    Ref<Object> flowerView;
    Ref<SkeletonAnimation> flower;
    Ref<ParticleSystem> heartSplashPar, flowerDrop;
    Ref<Object> glitterLip;
    Ref<SpriteDrag> toolGlitterLip;
    Ref<RenderTexturePainter> lipPaint;
    Ref<BoxCollider> cheek;
    Ref<SpriteDrag> toolHammer, toolShovel, toolGel;
    Ref<Object> toolGlitter2;
    Ref<SpriteDrag> toolGlitter2Shoe;
    Ref<Object> plankLipstick, lipsticks_ui;
    Ref<Object> lustre;
    Ref<SpriteDrag> toolLustre, tool4ColorShadow, toolStick;
    Ref<Object> foldSlimeArrows;
    Ref<BoxCollider> mixSlimeTarget;
    Ref<SpriteDrag> toolMixSlime;
    Ref<ParticleSystem> slimeFullPar;

    Routine GameFlow() override;

private:
    /// The two lipsticks of the box differ in their timing, and in how far they twist out.
    struct Twisting {
        float promptDelay = 0, soundDelay = 0;
        Vec2 by{0};
    };

    // make_slime_step2.cpp
    Routine BeforeStep();
    Routine RotateContainer();
    /// From a tool in its pouring pose to its leaving.
    Routine PourAndLeave(Ref<Object> tool, Ref<Slot> slot);
    /// The burst for a finished stage of the slime.
    void Celebrate();

    // makeup_face.cpp
    Routine PaintFace();
    Routine Varnish(Ref<Object> bottle, Ref<SpriteDrag> brush, Ref<Slot> slot);
    Routine PressLips();
    Routine PlaceLipsticks();
    Routine StampLipstick(Ref<Object> holder, Ref<SpriteDrag> lipstick, Ref<Slot> slot, Twisting twisting);
    Routine AddPowder();

    // makeup_powders.cpp
    Routine AddGlitter1();
    Routine AddEyeshadow();
    Routine PokeEyeshadow(int colour);
    Routine AddGlitter2();
    Routine Add4ColorsEyeshadow();

    // makeup_ball_lipstick.cpp
    Routine AddBallLipstick();
    Routine PickFlower(int pick, Ref<Object> blossom);
    Routine DropPetals(Ref<Object> blossom, Ref<SpriteRenderer> petals);
    Routine StirLippie(std::vector<Ref<SpriteRenderer>> layers);
    Routine CutLippie(Ref<SpriteRenderer> piece);

    // makeup_creams.cpp
    Routine AddLipGloss();
    void PaintGloss();
    Routine AddBlusher();
    Routine HammerBlusher(Ref<SpriteRenderer> crumbs);
    Routine AddLipGel();
    Routine AddPearlGel();

    // makeup_falling_lipsticks.cpp
    Routine AddLipsticks();
    void CatchLipstick(Ref<SpriteTouch> lipstick);
    Routine LandLipstick(Ref<SpriteTouch> lipstick);

    // makeup_kneading.cpp
    Routine FoldFourCorners();
    Routine Mix2Slime();
    void HideDecorations();

    /// The falling lipsticks that have not landed on the slime yet, and how many have.
    std::vector<Ref<SpriteTouch>> m_catchList;
    int m_landed = 0;
};

}  // namespace quillabo::Level1
