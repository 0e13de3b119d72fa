/*
 * Binds the second recipe half to its scene fields and sets the order in which the decorations are
 * added. The flow first swaps the first half's table for the slime, then awaits one routine per
 * decoration, so that no two run at once. The final mixing blends through the mixture slots, and
 * only then is the recipe finished.
 */
#include "levels/level3/make_slime_step2.h"

namespace quillabo::Level3 {

QUILLABO_COMPONENT(MakeSlimeStep2);

void MakeSlimeStep2::Describe(Description& d) {
    RecipeStep::Describe(d);
    d.Field("polish", &MakeSlimeStep2::polish);
    d.Field("unicornEyeshadow", &MakeSlimeStep2::unicornEyeshadow);
    d.Field("gloss", &MakeSlimeStep2::gloss);
    d.Field("lipstick", &MakeSlimeStep2::lipstick);
    d.Field("cloud", &MakeSlimeStep2::cloud);
    d.Field("lipMask", &MakeSlimeStep2::lipMask);
    d.Field("puff", &MakeSlimeStep2::puff);
    d.Field("blusher", &MakeSlimeStep2::blusher);
    d.Field("rainbowBox", &MakeSlimeStep2::rainbowBox);
    d.Field("eyeshadow", &MakeSlimeStep2::eyeshadow);
    d.Field("toolPaillette", &MakeSlimeStep2::toolPaillette);
    d.Field("toolPinkGel", &MakeSlimeStep2::toolPinkGel);
    d.Field("toolDiamondGlitter", &MakeSlimeStep2::toolDiamondGlitter);
    d.Field("toolKnife", &MakeSlimeStep2::toolKnife);
    d.Field("toolPoke", &MakeSlimeStep2::toolPoke);
    d.Field("toolBrush", &MakeSlimeStep2::toolBrush);
    d.Field("toolScoop", &MakeSlimeStep2::toolScoop);
    d.Field("toolRollLipMask", &MakeSlimeStep2::toolRollLipMask);
    d.Field("toolMixBlusher", &MakeSlimeStep2::toolMixBlusher);
    d.Field("toolMixSlime", &MakeSlimeStep2::toolMixSlime);
    d.Field("slimeTarget", &MakeSlimeStep2::slimeTarget);
}

Routine MakeSlimeStep2::GameFlow() {
    InitTools(Tools::AsPlaced);
    co_await BeforeStep();
    co_await AddPolish();
    co_await AddPaillette();
    co_await AddUnicornEyeshadow();
    co_await AddLipGloss();
    co_await AddLipstick();
    co_await AddCloudGlitter();
    co_await AddFlowerLipMask();
    co_await AddHeartPuff();
    co_await AddPinkGel();
    co_await AddDiamondGlitter();
    co_await AddBlusher();
    co_await AddRainbowSlime();
    co_await Add4ColorEyeshadow();
    co_await MixSlime();
    co_await FinishRecipe();
}

// Not a coroutine itself: it hands back the cross-fade's routine, and the swap of table,
// background and slime happens in the callback given to it.
Routine MakeSlimeStep2::BeforeStep() {
    return CrossFade([this] {
        gaming().makeSlimeStep1->SetActive(false);
        gaming().bgs->ChangeDisplayWithIndex(1);
        slime->SetActive(true);
    });
}

// Fades in seven mixture pictures one over another, mixture_2 to mixture_8, as the finger rubs the
// slime.
Routine MakeSlimeStep2::MixSlime() {
    constexpr int firstStage = 2, stages = 7;
    toolMixSlime->backDuring = 0.001f;
    toolMixSlime->object().setLocalPosition({-0.12f, -0.45f, 0});
    Voice("mixSlimeVo");
    co_await Seconds(0.5f);

    toolMixSlime->SetActive(true);
    ShowProgress(toolMixSlime->name());
    Hint(slime, {.from = {-0.5f, 0}, .to = {0.5f, 0}});
    float progress = 0;
    int mixed = 0, strokes = 0;
    auto mix = [&] {
        HideHint();
        Ref<Slot> stage = GetSlot("mixture_", firstStage + mixed);
        // A stage gains twice as fast until it is half visible. With a rubRate of 0.04, a stroke
        // adds 0.12 below an alpha of 0.5 and 0.06 from there on.
        const float gain = 1.5f * rubRate() * (stage->color.a < 0.5f ? 2.0f : 1.0f);
        stage->color.a += gain;
        Wobble(stage, strokes++);
        SetProgress(toolMixSlime->name(), (progress += gain) / stages);
        // The count moves on only once the current stage has passed full alpha. The seventh stage
        // yields true and ends the rub, so no slot beyond mixture_8 is looked up.
        return stage->color.a > 1 && ++mixed == stages;
    };
    co_await RubUntil(toolMixSlime, slimeTarget, mix, {.showHand = false});

    toolMixSlime->SetActive(false);
    gaming().bigStar->object().setPosition(slime->position());
    BigStar();
    Award();
    co_await Seconds(1);
}

}  // namespace quillabo::Level3
