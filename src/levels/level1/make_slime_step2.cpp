/*
 * Plays the make-up half of the recipe as one long coroutine in which each stage is awaited before
 * the next begins. The stages work on the same slime: most bring in a tool, wait for the child's
 * gesture and then show one more slot of the slime's picture. The closing stages take that picture
 * apart again, so they depend on the decorating stages having run. Pouring a tool out and
 * celebrating a finished stage are helpers shared between stages.
 */
#include "levels/level1/make_slime_step2.h"

#include "engine/skeleton/skeleton_animation.h"
#include "interaction/painter/render_texture_painter.h"
#include "levels/level1/make_slime_step1.h"

namespace quillabo::Level1 {
namespace {

// Index of the background that BeforeStep selects in bgs, so it has to follow the order of the
// displays there.
constexpr int cosmeticsTable = 2;

}  // namespace

QUILLABO_COMPONENT(MakeSlimeStep2);

void MakeSlimeStep2::Describe(Description& d) {
    RecipeStep::Describe(d);
    d.Field("polish1", &MakeSlimeStep2::polish1);
    d.Field("polish2", &MakeSlimeStep2::polish2);
    d.Field("tool1Polish", &MakeSlimeStep2::tool1Polish);
    d.Field("tool2Polish", &MakeSlimeStep2::tool2Polish);
    d.Field("toolLipBox", &MakeSlimeStep2::toolLipBox);
    d.Field("toolLip", &MakeSlimeStep2::toolLip);
    d.Field("lipstickBox", &MakeSlimeStep2::lipstickBox);
    d.Field("lipstick1", &MakeSlimeStep2::lipstick1);
    d.Field("lipstick2", &MakeSlimeStep2::lipstick2);
    d.Field("toolLipstick1", &MakeSlimeStep2::toolLipstick1);
    d.Field("toolLipstick2", &MakeSlimeStep2::toolLipstick2);
    d.Field("powder", &MakeSlimeStep2::powder);
    d.Field("toolPowder", &MakeSlimeStep2::toolPowder);
    d.Field("toolPowderBottle", &MakeSlimeStep2::toolPowderBottle);
    d.Field("toolGlitter1", &MakeSlimeStep2::toolGlitter1);
    d.Field("eyeShadow", &MakeSlimeStep2::eyeShadow);
    d.Field("lippie", &MakeSlimeStep2::lippie);
    d.Field("toolLippieStick", &MakeSlimeStep2::toolLippieStick);
    d.Field("toolKnife", &MakeSlimeStep2::toolKnife);
    d.Field("flowerView", &MakeSlimeStep2::flowerView);
    d.Field("flower", &MakeSlimeStep2::flower);
    d.Field("heartSplashPar", &MakeSlimeStep2::heartSplashPar);
    d.Field("flowerDrop", &MakeSlimeStep2::flowerDrop);
    d.Field("glitterLip", &MakeSlimeStep2::glitterLip);
    d.Field("toolGlitterLip", &MakeSlimeStep2::toolGlitterLip);
    d.Field("lipPaint", &MakeSlimeStep2::lipPaint);
    d.Field("cheek", &MakeSlimeStep2::cheek);
    d.Field("toolHammer", &MakeSlimeStep2::toolHammer);
    d.Field("toolShovel", &MakeSlimeStep2::toolShovel);
    d.Field("toolGel", &MakeSlimeStep2::toolGel);
    d.Field("toolGlitter2", &MakeSlimeStep2::toolGlitter2);
    d.Field("toolGlitter2Shoe", &MakeSlimeStep2::toolGlitter2Shoe);
    d.Field("plankLipstick", &MakeSlimeStep2::plankLipstick);
    d.Field("lipsticks_ui", &MakeSlimeStep2::lipsticks_ui);
    d.Field("lustre", &MakeSlimeStep2::lustre);
    d.Field("toolLustre", &MakeSlimeStep2::toolLustre);
    d.Field("tool4ColorShadow", &MakeSlimeStep2::tool4ColorShadow);
    d.Field("toolStick", &MakeSlimeStep2::toolStick);
    d.Field("foldSlimeArrows", &MakeSlimeStep2::foldSlimeArrows);
    d.Field("mixSlimeTarget", &MakeSlimeStep2::mixSlimeTarget);
    d.Field("toolMixSlime", &MakeSlimeStep2::toolMixSlime);
    d.Field("slimeFullPar", &MakeSlimeStep2::slimeFullPar);
}

// The order is part of the recipe. FoldFourCorners hides slots that the decorating stages filled,
// and Mix2Slime fades out the very folds that FoldFourCorners has shown, so neither can be moved
// forward.
Routine MakeSlimeStep2::GameFlow() {
    InitTools(Tools::Hidden);
    co_await BeforeStep();
    co_await RotateContainer();
    co_await PaintFace();
    co_await PlaceLipsticks();
    co_await AddPowder();
    co_await AddGlitter1();
    co_await AddEyeshadow();
    co_await AddBallLipstick();
    co_await AddLipGloss();
    co_await AddBlusher();
    co_await AddLipGel();
    co_await AddGlitter2();
    co_await AddLipsticks();
    co_await AddPearlGel();
    co_await Add4ColorsEyeshadow();
    co_await FoldFourCorners();
    co_await Mix2Slime();
    co_await FinishRecipe();
}

// The bottle half leaves its desk, plate and bottle in the scene, and they are cleared here.
// Everything is swapped inside the CrossFade callback, so the old props and the old background go
// in the same step. The cast is needed because those three fields belong to MakeSlimeStep1.
Routine MakeSlimeStep2::BeforeStep() {
    co_await CrossFade([this] {
        auto bottleSlime = gaming().makeSlimeStep1.As<MakeSlimeStep1>();
        bottleSlime->desk->SetActive(false);
        bottleSlime->plate->SetActive(false);
        bottleSlime->toolBottle->SetActive(false);
        gaming().bgs->displayIndex = cosmeticsTable;
        Voice("addCosmeticsVo");
    });
}

Routine MakeSlimeStep2::RotateContainer() {
    Voice("rotateContainerVo");
    // Turned before it slides in, so that the slime arrives lying on its side. The swipe from left
    // to right then stands for the turning, and Upright sets it straight in half a second.
    slime->object().setLocalAngle(90);
    co_await SlideIn(slime);
    co_await Swipe(slime, {.from = {-1, 0.6f}, .to = {1, 0.6f}, .seconds = 3});
    slime->Find<ParticleSystem>("star")->Play();
    Sound("rotateSlimeContainer");
    co_await Upright(slime, 0.5f);
}

Routine MakeSlimeStep2::PourAndLeave(Ref<Object> tool, Ref<Slot> slot) {
    co_await Pour(tool, slot);
    Sparkle(TargetOf(slot));
    Award();
    // Not awaited: the tool straightens up while SlideOut is already taking it away.
    Upright(tool, 0.2f);
    co_await SlideOut(tool);
}

// A plain function, not a Routine: it starts the effects and returns at once. A caller that wants
// the burst to be seen before going on has to wait by itself, as FoldFourCorners does with its one
// second.
void MakeSlimeStep2::Celebrate() {
    Effect("UI/shiny");
    slimeFullPar->Play();
}

}  // namespace quillabo::Level1
