// What is drawn on with a little brush: hearts of nail polish, and lines of lip gloss.
#include "levels/level3/make_slime_step2.h"
#include "shell/steps/common.h"

namespace quillabo::Level3 {
namespace {

/// The big heart, and two for each of the three bottles.
constexpr float heartCount = 7;
// Shared by both directions, so the tubes leave and return at the same pace.
constexpr float swapTime = 0.3f;

// Lowers the polish in the bottle by one small step. A scale of 0.9 becomes 0.85; at 0.8 or less
// nothing more happens, so picking a brush up again and again cannot empty the bottle.
void UsePolishUp(Ref<Object> bottle) {
    Ref<Object> level = bottle->Find("polish");
    if (level->localScale().y <= 0.8f) return;
    tween::ScaleY(level, -0.05f, 0.3f).Relative();
    tween::LocalMoveY(level, -0.02f, 0.3f).Relative();
}

void SendAway(Ref<Object> wand) {
    // A wand let go and grabbed again quickly can find the tube still moving, so that move is
    // finished first. Touch is switched off afterwards, so it stays off even if finishing the move
    // fires the callback that switches it on.
    tween::Complete(wand->parent());
    wand->Require<SpriteDrag>()->setTouchEnable(false);
    Common::MoveOut(wand->parent(), {}, swapTime);
}

// Touch returns only in the callback of the move, not while the tube is still on its way.
void BringBack(Ref<Object> wand) {
    tween::Complete(wand->parent());
    Common::MoveIn(
        wand->parent(), [wand] { wand->Require<SpriteDrag>()->setTouchEnable(true); }, /*punchScale=*/false, swapTime);
}

}  // namespace

// Runs one PaintHearts per brush at the same time; they share the brush list and the progress held
// in this frame. The stencil gives way to the finished picture once all of them are through.
Routine MakeSlimeStep2::AddPolish() {
    Ref<Slot> stencil = GetSlot("1polish_1");
    Voice("addPolishVo");
    co_await SlideIn(polish);
    co_await Fade(stencil, 1, 0.5f);

    const auto brushes = polish->GetAllInChildren<Listener>();
    // The brushes are listed in reverse of their order in the scene, which decides the one that
    // the first hint starts from.
    Polishing polishing{.brushes = {brushes.rbegin(), brushes.rend()}, .target = TargetOf(stencil)};
    ShowProgress(polish->name);
    Hint(polishing.brushes.front(), polishing.target);
    co_await Together(polishing.brushes, [&](Ref<Object> brush) { return PaintHearts(brush, polishing); });

    Fade(stencil, 0, 0.5f);
    Fade(GetSlot("1polish_9"), 1, 0.5f);
    Sparkle(polishing.target);
    co_await Seconds(1);
    co_await NextStepAndAdvert();
}

// Only the first brush can be taken until it has painted the big heart; then each paints two of its own.
Routine MakeSlimeStep2::PaintHearts(Ref<Object> brush, Polishing& polishing) {
    Ref<Object> bottle = brush->parent();
    // Bottle 0 owns hearts 3 and 4, bottle 1 owns 5 and 6, and bottle 2 owns 7 and 8. Heart 2 is
    // the big one that all three lists begin with.
    const int own = 2 * bottle->siblingIndex() + 3;
    const std::array hearts{GetSlot("1polish_2"), GetSlot("1polish_", own), GetSlot("1polish_", own + 1)};
    auto drag = brush->Require<SpriteDrag>();

    ScopedListener pick = drag->OnBeginDragAction.Add(this, [&] { UsePolishUp(bottle); });
    ScopedListener paint = Arm(brush, polishing.target)->callBack.OnHoverInEvent.Add(this, [&] {
        HideHint();
        // Hearts fill strictly in list order: the first one that is not yet opaque takes the whole
        // stroke. Once the big heart is full, a brush goes straight to its own pair.
        auto heart = std::ranges::find_if(hearts, [](Ref<Slot> slot) { return slot->color.a < 1; });
        if (heart != hearts.end()) {
            (*heart)->color.a += 2 * rubRate();
            polishing.progress += 2 * rubRate();
        }
        SetProgress(polish->name, polishing.progress / heartCount);
        if (heart == hearts.end()) return;
        // Passes only on the stroke that fills the big heart. Later strokes no longer find that
        // heart, so the other brushes are released just once.
        if (heart != hearts.begin() || (*heart)->color.a < 1) return;
        for (Ref<Object> each : polishing.brushes) each->Require<SpriteDrag>()->setTouchEnable(true);
        UsePolishUp(bottle);
    });
    drag->setTouchEnable(brush->name == "toolPolish1");
    // Since the hearts fill in order, a full last heart means that the two before it are full as
    // well.
    co_await Until([&] { return hearts.back()->color.a >= 1; });

    // Erased before the hint below, so that it cannot point at a finished brush.
    std::erase(polishing.brushes, brush);
    Disarm(brush);
    drag->EndDragAndBackPosition();
    Award();
    co_await AtHome(drag);
    co_await SlideOut(bottle);

    auto inHand = [](Ref<Object> other) {
        return !other->Require<SpriteDrag>()->enabled() || other->Require<SpriteDrag>()->isDragging();
    };
    // No hint while a remaining brush is being dragged or has its drag disabled.
    if (!polishing.brushes.empty() && std::ranges::none_of(polishing.brushes, inHand))
        Hint(polishing.brushes.front(), polishing.target);
}

Routine MakeSlimeStep2::AddLipGloss() {
    Voice("addLipGlossVo");
    co_await SlideIn(gloss);
    const auto listeners = gloss->GetAllInChildren<Listener>();
    // A list of its own, from which each wand is erased after drawing, so the front is a wand
    // still to be used.
    Props wands(listeners.begin(), listeners.end());
    Hint(wands.front(), slimeTarget);
    co_await Together(wands, [&](Ref<Object> wand) { return DrawGlossLine(wand, wands); });
    co_await Seconds(0.5f);
}

// While one wand is out of its tube, the other tubes leave the table.
Routine MakeSlimeStep2::DrawGlossLine(Ref<Object> wand, Props& wands) {
    auto drag = wand->Require<SpriteDrag>();
    // Applies one of the two helpers above to each wand still in the list except this one; wands
    // that have finished are no longer touched.
    auto others = [&](void (*act)(Ref<Object>)) {
        for (Ref<Object> other : wands)
            if (other != wand) act(other);
    };
    ScopedListener pick = drag->OnBeginDragAction.Add(this, [&] {
        HideHint();
        others(SendAway);
    });
    ScopedListener release = drag->OnEndDragAction.Add(this, [&] { others(BringBack); });
    // A finished wand is erased before it gets home, so the hint then goes to one that is left, or
    // is dropped when none is.
    ScopedListener home = drag->OnTweenBackAction.Add(this, [&] {
        if (!wands.empty()) Hint(wands.front(), slimeTarget);
    });
    co_await Receive(wand, slimeTarget);

    Ref<Slot> line = SlotFor("4gloss_", wand->parent());
    const Vec3 middle = line->currentDisplay()->position();
    tween::MoveX(wand, middle.x - 0.5f, 0.3f);
    co_await tween::MoveY(wand, middle.y + 1.3f, 0.3f);
    co_await Tap(wand, {.to = {1, 0}});

    Sound("addLipGloss");
    // The stroke to the right and the fading in of the line both take half a second, so the line
    // seems to come from the wand.
    tween::MoveX(wand, 1, 0.5f).Relative();
    co_await Fade(line, 1, 0.5f);
    drag->EndDragAndBackPosition();
    std::erase(wands, wand);
    Sparkle(line->currentDisplay());
    // Rewards every second line: with four wands, when two are left and when none is.
    if (wands.size() % 2 == 0) Award();
    // The wand must be back in its tube before the tube slides away with it.
    co_await AtHome(drag);
    SlideOut(wand->parent());
}

}  // namespace quillabo::Level3
