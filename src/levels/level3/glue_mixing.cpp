// The glue turns into slime: it is stirred, kneaded and left to set.
#include "core/util/skeletal_anim_extensions.h"
#include "levels/level3/make_slime_step1.h"

namespace quillabo::Level3 {

Routine MakeSlimeStep1::MixGlue() {
    co_await Stir();
    co_await Knead();
    co_await LetSet();
}

Routine MakeSlimeStep1::Stir() {
    constexpr int stages = 4;
    auto frames = toolScoop->object().GetInChildren<DisplayObjects>(Among::All);
    co_await SlideIn(toolScoop);

    // Going by the strokes, the scoop also comes out of the glue when it is carried off into empty space.
    bool stirring = false;
    auto showFrame = [&] { frames->ChangeDisplayWithIndex(std::exchange(stirring, false) ? 1 : 0); };
    ScopedListener carry = toolScoop->OnDragAction.Add(this, showFrame);
    ScopedListener release = toolScoop->OnEndDragAction.Add(this, showFrame);

    ShowProgress(toolScoop->name());
    int stage = 1, strokes = 0;
    co_await RubUntil(toolScoop, slimeTarget, [&] {
        stirring = true;
        Ref<Slot> slot = GetSlot("4stir_", stage);
        slot->color.a += rubRate();
        Wobble(slot, strokes);
        SetProgress(toolScoop->name(), static_cast<float>(++strokes) * rubRate() / stages);
        if (slot->color.a <= 1) return false;
        if (stage > 1) Fade(GetSlot("4stir_", stage - 1), 0, 0.5f);
        return ++stage > stages;
    });

    Punch(GetSlot("4stir_", stages)->currentDisplay());
    for (const char* unstirred : {"2water_1", "1glue_4", "3enhancer_1"}) Fade(GetSlot(unstirred), 0, 0.3f);
    frames->ChangeDisplayWithIndex(0);
    Sparkle(slimeTarget);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(toolScoop);
}

Routine MakeSlimeStep1::Knead() {
    constexpr int lastSwipe = 9;
    const std::array frames{GetSlot("5malaxate_1"), GetSlot("5malaxate_2")};
    Ref<Slot> kneaded = GetSlot("5malaxate_3");
    Voice("rollGlueSlimeVo");
    ShowProgress("rollSlime");

    for (int swipe = 0; swipe <= lastSwipe; ++swipe) {
        const Vec2 end(swipe % 2 == 0 ? 0.5f : -0.5f, 0);
        co_await Swipe(slimeTarget, {.from = -end, .to = end, .seconds = 1});
        Sound("rollGlueSlime");
        if (swipe == 0) Fade(GetSlot("4stir_4"), 0, 0.5f);

        Ref<Slot> next = swipe == lastSwipe ? kneaded : frames[1 - swipe % 2];
        Punch(next->currentDisplay());
        Fade(next, 1, 0.3f);
        co_await Fade(frames[swipe % 2], 0, 0.3f);
        SetProgress("rollSlime", static_cast<float>(swipe) / lastSwipe);
        if (swipe % 3 == 0) Award();
    }
    Sparkle(kneaded->currentDisplay());
    co_await Seconds(1);
}

Routine MakeSlimeStep1::LetSet() {
    auto mask = clock->Find<SpriteRenderer>("mask");
    auto face = clock->GetInChildren<SkeletonAnimation>(Among::All);
    Voice("waitCountDownClockVo");
    co_await SlideIn(clock);

    Fade(mask, 0.5f, 0.3f);
    LoopOn("countDownClickTick");
    SkeletalAnimExtensions::PlayAnimation(face, "work", true);
    Fade(GetSlot("5malaxate_3"), 0, 0.5f).SetDelay(0.5f);
    for (int stage = 1; stage <= 4; ++stage) co_await Fade(GetSlot("6wait_", stage), 1, 1);

    SkeletalAnimExtensions::PlayAnimation(face, "standby", false);
    LoopOff("countDownClickTick");
    Sound("countDownClickTickDone");
    Voice("countDownClickTickDoneVo");
    co_await Seconds(2);
    co_await Fade(mask, 0, 0.3f);
    BigStar();
    co_await Seconds(1);
    co_await SlideOut(clock);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level3
