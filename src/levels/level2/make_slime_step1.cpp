/*
 * Runs the second recipe from the clear base to the kneaded slime. The flow awaits one sub-step
 * after another, so each finds the slime and the tools as the one before left them. The sub-steps
 * share the slots on the slime, the tools bound in the description, and two helpers for visiting
 * the sea bed and for dropping a picture into place.
 */
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {

QUILLABO_COMPONENT(MakeSlimeStep1);

void MakeSlimeStep1::Describe(Description& d) {
    RecipeStep::Describe(d);
    d.Field("slimeBoxTarget", &MakeSlimeStep1::slimeBoxTarget);
    d.Field("pipes", &MakeSlimeStep1::pipes);
    d.Field("mascaraCream", &MakeSlimeStep1::mascaraCream);
    d.Field("polishBottle", &MakeSlimeStep1::polishBottle);
    d.Field("blusher", &MakeSlimeStep1::blusher);
    d.Field("stars", &MakeSlimeStep1::stars);
    d.Field("eyeshadow", &MakeSlimeStep1::eyeshadow);
    d.Field("puffCake", &MakeSlimeStep1::puffCake);
    d.Field("fishtail", &MakeSlimeStep1::fishtail);
    d.Field("ballBox", &MakeSlimeStep1::ballBox);
    d.Field("lipMask", &MakeSlimeStep1::lipMask);
    d.Field("corals", &MakeSlimeStep1::corals);
    d.Field("pickPearl", &MakeSlimeStep1::pickPearl);
    d.Field("pickShells", &MakeSlimeStep1::pickShells);
    d.Field("bigShell", &MakeSlimeStep1::bigShell);
    d.Field("pickCoral", &MakeSlimeStep1::pickCoral);
    d.Field("toolLipstick1", &MakeSlimeStep1::toolLipstick1);
    d.Field("toolLipstick2", &MakeSlimeStep1::toolLipstick2);
    d.Field("toolPearl", &MakeSlimeStep1::toolPearl);
    d.Field("toolPearlBox", &MakeSlimeStep1::toolPearlBox);
    d.Field("toolMascaraCream", &MakeSlimeStep1::toolMascaraCream);
    d.Field("toolPolish", &MakeSlimeStep1::toolPolish);
    d.Field("toolStick", &MakeSlimeStep1::toolStick);
    d.Field("toolEgg1", &MakeSlimeStep1::toolEgg1);
    d.Field("toolEgg2", &MakeSlimeStep1::toolEgg2);
    d.Field("toolGlitter", &MakeSlimeStep1::toolGlitter);
    d.Field("toolBrush", &MakeSlimeStep1::toolBrush);
    d.Field("toolFishBox", &MakeSlimeStep1::toolFishBox);
    d.Field("toolGreen", &MakeSlimeStep1::toolGreen);
    d.Field("toolSpoon", &MakeSlimeStep1::toolSpoon);
    d.Field("toolKnife", &MakeSlimeStep1::toolKnife);
    d.Field("toolLatex", &MakeSlimeStep1::toolLatex);
    d.Field("toolSlice", &MakeSlimeStep1::toolSlice);
    d.Field("toolMixSlime", &MakeSlimeStep1::toolMixSlime);
}

// The tools are set up before any step uses them, the base comes before what is put on it, and
// kneading comes last. AddPuffCake also has to precede AddCoral, which brings the same knife back.
Routine MakeSlimeStep1::GameFlow() {
    InitTools(Tools::AsPlaced);
    co_await AddTransparencySlime();
    co_await AddLipstick();
    co_await AddPearls();
    co_await AddMascaraCream();
    co_await AddPolish();
    co_await AddBlusher();
    co_await AddEggs();
    co_await AddGlitter();
    co_await AddStars();
    co_await AddEyeshadow();
    co_await AddFishDeco();
    co_await AddGreenGlitter();
    co_await AddPuffCake();
    co_await AddLatex();
    co_await AddFishTail();
    co_await AddBallEyeshadow();
    co_await AddLipMask();
    co_await AddCoral();
    co_await MixSlime();
    co_await FinishRecipe();
}

// Calls come in pairs: only the return trip gives the slime its scale of 1 back. Both are made
// inside a CrossFade, which covers the sudden switch.
void MakeSlimeStep1::ShowSeaBed(Ref<Object> place, bool there) {
    gaming().bgs->ChangeDisplayWithIndex(there ? 1 : 0);
    place->SetActive(there);
    slime->object().setLocalScale(Vec3(there ? 0 : 1));  // Switching the rig off would empty it.
}

// The picture is first raised by height and then sinks by the same amount, so it ends where it was
// placed. The fade takes equally long, so awaiting the returned tween covers both.
Tween MakeSlimeStep1::DropOnto(Ref<Slot> slot, float height, float seconds) {
    Ref<Object> picture = slot->currentDisplay();
    picture->setPosition(picture->position() + Vec3(0, height, 0));
    Fade(slot, 1, seconds);
    return Rise(picture, -height, seconds);
}

}  // namespace quillabo::Level2
