// The slime itself: poured clear from three pipes at the start, and kneaded at the end.
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {
namespace {

constexpr float pipeRest = -0.1f, pipeAside = 4, pipePouring = -0.7f;

// Only starts the moves and returns at once. The excepted pipe is left alone because it is the one
// being dragged or poured.
void MoveOthers(const std::vector<Ref<Object>>& pipes, Ref<Object> except, float height) {
    for (Ref<Object> pipe : pipes)
        if (pipe != except) tween::LocalMoveY(pipe, height, 0.5f);
}

void SetTouchable(const std::vector<Ref<Object>>& pipes, bool touchable) {
    for (Ref<Object> pipe : pipes) pipe->Require<SpriteDrag>()->setTouchEnable(touchable);
}

}  // namespace

Routine MakeSlimeStep1::AddTransparencySlime() {
    Voice("addTransparencySlimeVo");
    co_await SlideIn(slime);
    Props waiting = pipes->ChildList();
    for (Ref<Object> pipe : waiting) co_await SlideIn(pipe, 0.3f);

    Hint(waiting.front()->Require<SpriteDrag>()->probePosition(), slimeBoxTarget->position());
    // Every PourPipe shares this one list by reference, so it has to outlive them all, which
    // awaiting them here ensures.
    co_await Together(waiting, [&](Ref<Object> pipe) { return PourPipe(pipe, waiting); });
    Award();
    co_await Seconds(1);
}

// One of these runs for each pipe at the same time, and the child picks the order. While a pipe is
// dragged the others rise out of the way, and they come down again when it is let go.
Routine MakeSlimeStep1::PourPipe(Ref<Object> pipe, Props& waiting) {
    auto drag = pipe->Require<SpriteDrag>();
    ScopedListener begin = drag->OnBeginDragAction.Add(this, [&] { MoveOthers(waiting, pipe, pipeAside); });
    ScopedListener end = drag->OnEndDragAction.Add(this, [&] { MoveOthers(waiting, pipe, pipeRest); });
    co_await Receive(pipe, slimeBoxTarget);

    // The others wait until this one has poured.
    std::erase(waiting, pipe);
    // The remaining pipes stay locked until this one has slid out, so two can't pour at once.
    SetTouchable(waiting, false);
    // Counts pours, not pipes, and relies on the erase above: with three pipes the first pour
    // leaves two waiting, so 3 - 2 = 1 and the layer is "slime_1", whichever pipe it was.
    const int number = pipes->childCount() - static_cast<int>(waiting.size());
    if (number == 2) Award();
    co_await MoveTo(pipe, {0, pipePouring}, 0.5f);

    Ref<Slot> layer = GetSlot("slime_", number);
    co_await Pour(pipe, layer);
    Sparkle(layer->currentDisplay());
    Punch(layer->currentDisplay(), punchTime, -0.1f);
    co_await Rise(pipe, 0.5f, 0.5f);

    Voice(fmt::format("addTransparencySlimeVo{}", number));
    MoveOthers(waiting, pipe, pipeRest);
    co_await SlideOut(pipe);
    SetTouchable(waiting, true);
}

Routine MakeSlimeStep1::MixSlime() {
    constexpr int unmixedLayers = 4, stages = 3;
    toolMixSlime->backDuring = 0.001f;
    co_await Seconds(0.5f);

    Voice("mixSlimeVo");
    toolMixSlime->SetActive(true);
    ShowProgress(toolMixSlime->name());
    const float fadeSpeed = rubRate() * 1.2f;
    int stage = 1, strokes = 0;
    // Layers 1 to 4 fade out, each 1.5 times as fast as the current stage fades in, so they are
    // gone within the first stage. Stages 1 to 3 show slots "slime_5" to "slime_7" in turn.
    co_await RubUntil(toolMixSlime, slimeBoxTarget, [&] {
        Ref<Slot> kneaded = GetSlot("slime_", unmixedLayers + stage);
        kneaded->color.a += fadeSpeed;
        Wobble(kneaded, strokes);
        for (int number = 1; number <= unmixedLayers; ++number) {
            Ref<Slot> unmixed = GetSlot("slime_", number);
            unmixed->color.a -= 1.5f * fadeSpeed;
            Wobble(unmixed, strokes);
        }
        SetProgress(toolMixSlime->name(), static_cast<float>(++strokes) * fadeSpeed / stages);
        // The stage advances only once its layer has passed full alpha, because && skips the
        // increment until then. The rubbing ends when stage goes from 3 to 4.
        return kneaded->color.a > 1 && ++stage > stages;
    });

    toolMixSlime->SetActive(false);
    // The last stage, "slime_7", stays as the finished slime, so the two beneath it can go.
    for (const char* halfMixed : {"slime_5", "slime_6"}) Fade(GetSlot(halfMixed), 0, 0.2f);
    gaming().bigStar->object().setPosition(slime->position());
    BigStar();
    Award();
    co_await Seconds(1);
}

}  // namespace quillabo::Level2
