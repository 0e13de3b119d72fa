// What is worked loose in its own tin: the flower lip mask, the heart puff and the blusher.
#include "levels/level3/make_slime_step2.h"
#include "shell/steps/common.h"

namespace quillabo::Level3 {
namespace {

/// Returns the new alpha.
float Brighten(Ref<Object> picture, float amount) {
    auto sprite = picture->Require<SpriteRenderer>();
    // The amount may be negative to fade a picture out. Callers wait for results above 1 or below
    // 0, so the alpha must not be clamped to that range here.
    sprite->setAlpha(sprite->alpha() + amount);
    return sprite->alpha();
}

/// Lays a tool on the spot where it works; let go, it snaps back there.
void LayOn(Ref<SpriteDrag> tool, Ref<Object> spot) {
    // Only x and y are taken from the spot; the tool keeps its own depth, and with it its place in
    // front or behind.
    tool->object().setPosition({Vec2(spot->position()), tool->position().z});
    tool->backDuring = 0.01f;
    tool->SetActive(true);
}

}  // namespace

// A third of the rub parts the flower, and a third rolls each half into a drop.
Routine MakeSlimeStep2::AddFlowerLipMask() {
    Ref<Object> rollTarget = lipMask->Find("rollTarget"), halves = lipMask->Find("fullSep"),
                drops = lipMask->Find("drops");
    Voice("addFlowerLipMaskVo");
    co_await SlideIn(lipMask);
    co_await OpenLid(lipMask->Find("lid"), {.voice = "clickOpenFlowerLipMaskLidVo", .sound = "openFlowerLipMaskLid"});

    LayOn(toolRollLipMask, rollTarget);
    ShowProgress(lipMask->name);
    lipMask->Find("hand")->SetActive(true);
    // One stroke's worth of alpha. The flower and the two drops each need about 1 in total, hence
    // the division by 3 in the progress.
    const float fadeSpeed = 5 * rubRate();
    float rollProgress = 0;
    int rolled = 0;
    auto roll = [&] {
        SetProgress(lipMask->name, (rollProgress += fadeSpeed) / 3);
        // The first half's alpha tells the two phases apart. With a fadeSpeed of 0.25 and a start
        // at 0, four strokes bring it to 1, which still counts as parting; the fifth takes it past
        // 1, and the next stroke begins on the first drop.
        if (halves->Child(0)->Require<SpriteRenderer>()->alpha() <= 1) {
            // Hides the hand as soon as less than one stroke of the whole flower is left to fade.
            if (Brighten(lipMask->Find("full"), -fadeSpeed) < fadeSpeed) lipMask->Find("hand")->SetActive(false);
            for (Object& half : halves->children()) Brighten(half, fadeSpeed);
        } else if (rolled < drops->childCount() && Brighten(drops->Child(rolled), fadeSpeed) > 1) {
            halves->Child(rolled)->SetActive(false);
            // Not awaited, so the next half can be rolled while this drop flies. The index goes up
            // only here, after the matching half has been hidden; once all drops are gone, further
            // strokes change nothing but the progress.
            Run(LandDrop(drops->Child(rolled++), rollTarget));
        }
        return false;  // The last drop ends it.
    };
    co_await RubUntil(toolRollLipMask, rollTarget, roll, {.showHand = false});

    Common::ScaleOut(toolRollLipMask);
    Sparkle(GetSlot("7mask_2"));
    co_await SlideOut(lipMask);
    co_await Seconds(0.5f);
}

// Carries a drop to its slot and, for the last one in the list, removes the target of the rub.
// Landed drops are only deactivated and remain children, so the comparison with childCount holds.
Routine MakeSlimeStep2::LandDrop(Ref<Object> drop, Ref<Object> rollTarget) {
    Ref<Slot> slot = SlotFor("7mask_", drop);
    Sound("hopOnce");
    co_await JumpOnto(drop, slot->currentDisplay(), {.scale = 0.5f});
    Fade(slot, 1, 0.2f);
    drop->SetActive(false);
    Award();
    if (drop->siblingIndex() == drop->parent()->childCount() - 1)
        toolRollLipMask->Require<Listener>()->RemoveSpecifiedTarget(rollTarget, /*destroy=*/true);
}

Routine MakeSlimeStep2::AddHeartPuff() {
    Ref<Object> heap = GetSlot("8puff_1")->currentDisplay();
    Voice("addHeartPuffVo");
    co_await SlideIn(puff);
    co_await FlipLid(puff->Find<DisplayObjects>("lid"),
                     {.voice = "clickOpenHeartPuffLidVo", .sound = "openHeartPuffLid"});
    // The same cells serve both tools: the scoop loosens the powder in them, and the brush then
    // sweeps it out.
    const ColliderList cells = puff->Find("1")->GetAllInChildren<Collider>();
    co_await SlideIn(toolScoop);
    co_await ScrapePuff(cells);
    Award();
    co_await SlideOut(toolScoop);

    // The heap starts at nothing because BrushPuff sets its scale from the slot's alpha as the
    // powder falls.
    heap->setLocalScale(Vec3(0));
    tween::MoveX(puff, heap->position().x, 0.5f);
    co_await SlideIn(toolBrush);
    co_await BrushPuff(cells);
    Sparkle(heap);
    Award();
    co_await Seconds(1);
    co_await SlideOut(toolBrush);
    co_await SlideOut(puff);
}

// Under the scoop the pressed cell fades while the loose powder with the same index appears. A
// cell is done when its powder is past full alpha.
Routine MakeSlimeStep2::ScrapePuff(ColliderList cells) {
    const float speed = 4 * rubRate();
    float progress = 0;
    ShowProgress(puff->name);
    co_await Common::WaitSpriteDragHoverToolHoverInTargets(
        toolScoop, cells, [&](Ref<Listener> scoop, Ref<Object> cell) {
            Ref<Object> loose = puff->Find("2")->Child(cell->siblingIndex());
            // The pressed powder goes at half the speed, so it still shows when the loose powder
            // is complete; the short fade below removes the rest.
            Brighten(cell, -speed / 2);
            if (Brighten(loose, speed) > 1) {
                Fade(cell->Require<SpriteRenderer>(), 0, 0.2f);
                // The collider must survive, since the brush needs the same cell afterwards.
                scoop->RemoveSpecifiedTarget(cell, /*destroy=*/false);
                Sparkle(loose);
            }
            SetProgress(puff->name, (progress += speed) / static_cast<float>(cells.size()));
        });
}

Routine MakeSlimeStep2::BrushPuff(ColliderList cells) {
    // Each stroke adds its share of one cell, so the slot's alpha reaches about 1 when all cells
    // are swept. That one value is the heap's alpha, its scale and the progress.
    const float speed = 4 * rubRate(), gain = speed / static_cast<float>(cells.size());
    Ref<Slot> slot = GetSlot("8puff_1");

    // Going by the strokes, the powder also stops when the brush is carried off into empty space.
    auto dropPar = puff->Find<ParticleSystem>("dropPar");
    bool brushing = false;
    auto trickle = [&] {
        // Takes the flag and clears it in one go. A drag event with no stroke over a cell since
        // the last one therefore finds false and stops the powder.
        const bool falls = std::exchange(brushing, false);
        // Acts only on a change, so the particles and the looping sound are not started again with
        // each drag event.
        if (falls == dropPar->isPlaying()) return;
        falls ? dropPar->Play() : dropPar->Stop();
        falls ? LoopOn("dropHeartPuff") : LoopOff("dropHeartPuff");
    };
    ScopedListener carry = toolBrush->OnDragAction.Add(this, trickle);
    ScopedListener release = toolBrush->OnEndDragAction.Add(this, trickle);

    ShowProgress(toolBrush->name());
    co_await Common::WaitSpriteDragHoverToolHoverInTargets(
        toolBrush, cells, [&](Ref<Listener> brush, Ref<Object> cell) {
            brushing = true;
            slot->currentDisplay()->setLocalScale(Vec3(slot->color.a += gain));
            // The loose powder must drop below 0, not just reach it, before its cell stops
            // counting as a target.
            if (Brighten(puff->Find("2")->Child(cell->siblingIndex()), -speed) < 0)
                brush->RemoveSpecifiedTarget(cell, /*destroy=*/false);
            SetProgress(toolBrush->name(), slot->color.a);
        });
}

// Each piece is worked loose until it has turned far enough to break off.
Routine MakeSlimeStep2::AddBlusher() {
    constexpr float breakingAngle = 10;
    Ref<Object> slice = blusher->Find("slice"), hand = blusher->Find("hand");
    Voice("addBlusherVo");
    co_await SlideIn(blusher);
    co_await OpenLid(blusher->Find("lid"), {.voice = "clickOpenBlusherLidVo", .sound = "openBlusherLid"});

    LayOn(toolMixBlusher, slice);
    hand->SetActive(true);
    ShowProgress(blusher->name);
    const float progressSpeed = 4 * rubRate();
    float progress = 0;
    int broken = 0;
    auto crumble = [&] {
        hand->SetActive(false);
        // A piece takes about 1 of progress to break, so the sum is divided by the number of
        // pieces.
        SetProgress(blusher->name, (progress += progressSpeed) / static_cast<float>(slice->childCount()));
        Ref<Object> piece = slice->Child(broken);
        // With a progressSpeed of 0.25 a stroke turns the piece by 2.5. Starting from 0, it stands
        // at exactly 10 after four strokes, which is not yet enough, and breaks off on the fifth.
        piece->setLocalAngle(piece->localAngle() + progressSpeed * breakingAngle);
        if (piece->localAngle() <= breakingAngle) return false;

        Ref<Slot> slot = SlotFor("11blusher_", piece);
        // The jump is not awaited, so the next piece can be worked at once. Slot and piece are
        // captured by value because they are locals of a call that has long returned when the
        // piece lands.
        JumpOnto(piece, slot->currentDisplay(), {.seconds = 0.3f, .power = 0, .scale = 0.5f, .spin = 180})
            .OnComplete([=] {
                Reveal(slot);
                piece->SetActive(false);
            });
        // Broken pieces are hidden but stay children, so index and count remain valid. True for
        // the last piece ends the rub before a piece beyond it could be asked for.
        return ++broken == slice->childCount();
    };
    co_await RubUntil(toolMixBlusher, slice, crumble, {.showHand = false});

    Award();
    Sparkle(GetSlot("11blusher_5")->currentDisplay());
    Common::ScaleOut(toolMixBlusher);
    co_await SlideOut(blusher);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level3
