// What the knife cuts: the puff cake, and corals that are first picked on the sea bed.
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {

Routine MakeSlimeStep1::AddPuffCake() {
    Ref<Object> pieces = puffCake->Find("pieces");
    Voice("addPuffcakeVo");
    co_await SlideIn(puffCake);
    co_await FlipLid(puffCake->Find<DisplayObjects>("lid"), {.voice = "openPuffcakeLidVo", .sound = "openPuffcakeLid"});
    co_await SlideIn(toolKnife);

    ShowProgress(puffCake->name);
    Voice("cutPuffcakeVo");
    const float speed = rubRate() * 6;
    float totalFade = 0;
    int cut = 0;
    // Only the piece at cut is worked on, fading in until it is opaque, and then the next one
    // takes its turn.
    co_await RubUntil(toolKnife, pieces, [&] {
        auto piece = pieces->Child(cut)->Require<SpriteRenderer>();
        piece->setAlpha(piece->alpha() + speed);
        // Sums the fading over all the pieces, so with three pieces a total of 1.5 shows as half
        // done.
        SetProgress(puffCake->name, (totalFade += speed) / static_cast<float>(pieces->childCount()));
        // The order matters: cut moves on only when the piece is opaque, and the rubbing ends as
        // cut reaches the child count, before Child(cut) could be asked for a piece that isn't
        // there.
        return piece->alpha() >= 1 && ++cut == pieces->childCount();
    });

    Fade(puffCake->Find<SpriteRenderer>("full"), 0, 0.2f);
    co_await tween::LocalMoveX(puffCake, 0.4f, 0.4f);
    Sparkle(pieces);
    co_await AtHome(toolKnife);  // It comes back from there for the corals.
    co_await SlideOut(toolKnife);

    Voice("clickPuffcakeVo");
    co_await Tap(pieces, {.to = {0, -1}});
    // The drops are started together and not awaited. Each one delays itself, and the fixed wait
    // below gives them time to land before the box leaves.
    for (Ref<Object> piece : pieces->ChildList()) Run(DropCakePiece(piece));
    co_await Seconds(1.7f);
    co_await SlideOut(puffCake);
    Award();
    Sparkle(GetSlot("12puff_cake_2")->currentDisplay());
    co_await Seconds(1);
    co_await NextStepAndAdvert();
}

Routine MakeSlimeStep1::DropCakePiece(Ref<Object> piece) {
    Ref<Slot> slot = SlotFor("12puff_cake_", piece);
    // Staggers the pieces: the first drops at once, the second after 0.2 s, the third after 0.4 s.
    co_await Seconds(0.2f * static_cast<float>(piece->siblingIndex()));
    Sound("puffcakeDrop");
    co_await JumpOnto(piece, slot->currentDisplay(), {.scale = 0.7f});
    Fade(piece->Require<SpriteRenderer>(), 0, 0.2f);
    Fade(slot, 1, 0.2f);
}

Routine MakeSlimeStep1::AddCoral() {
    Ref<Object> box = pickCoral->Find("box");
    const Props growing = pickCoral->Find("corals")->ChildList();
    Voice("addCoralVo");
    co_await CrossFade([this] { ShowSeaBed(pickCoral, true); });
    co_await SlideIn(box);

    Hint(growing.front(), box, 1);
    Voice("pickCoralToBoxVo");
    ShowProgress(pickCoral->name);
    int picked = 0;
    co_await Together(growing, [&](Ref<Object> coral) { return PickCoral(coral, box->Find("corals"), picked); });
    co_await SlideOut(box);
    co_await CrossFade([this] { ShowSeaBed(pickCoral, false); });

    Voice("cutCoralsVo");
    for (Ref<Object> board : corals->ChildList()) co_await CutCoral(board);
    Sparkle(GetSlot("17coral_6")->currentDisplay());
    co_await SlideOut(toolKnife);
    co_await Seconds(0.5f);
}

// Runs once for each coral, all at the same time, with picked shared between them. The coral from
// the sea bed is hidden, and the one with the same sibling index in the box grows in its stead.
Routine MakeSlimeStep1::PickCoral(Ref<Object> coral, Ref<Object> row, int& picked) {
    constexpr float progressEach = 0.334f, dropHeight = 2;
    co_await Receive(coral, row);
    coral->SetActive(false);
    WorkSoundOnce(coral);
    // Taken before the wait below, during which another coral may raise picked. With three corals
    // left runs 2, 1, 0, so the award further down falls on the second.
    const int left = row->childCount() - ++picked;
    SetProgress(pickCoral->name, progressEach * static_cast<float>(picked));

    Ref<Object> boxCoral = row->Child(coral->siblingIndex());
    // Lifted by 2 first, so that the drop of 2 ends exactly where the coral was placed in the box.
    boxCoral->setLocalPosition(boxCoral->localPosition() + Vec3(0, dropHeight, 0));
    Rise(boxCoral, -dropHeight, 0.5f);
    co_await Grow(boxCoral, 0.5f);
    if (left % 2 == 1) Award();
    Sparkle(boxCoral);
}

Routine MakeSlimeStep1::CutCoral(Ref<Object> board) {
    const int index = board->siblingIndex();
    co_await SlideIn(board);
    // The knife stays out from one board to the next, so it slides in only when it isn't active
    // yet.
    if (!toolKnife->object().activeSelf()) co_await SlideIn(toolKnife);
    co_await DragOnto(toolKnife, board);
    co_await Pose(toolKnife, {.at = {0.5f, 2.05f}});

    // Not awaited: the knife strikes down and goes home by itself while the routine waits. The
    // callback runs later, so it holds its own copy of the reference.
    Rise(toolKnife, -1.2f, 0.2f).OnComplete([knife = toolKnife] { knife->EndDragAndBackPosition(); });
    toolKnife->Find<ParticleSystem>("workPar")->Play();
    WorkSoundOnce(toolKnife);
    co_await Seconds(0.7f);

    // Two slots for each board: board 0 fills 1 and 2, and board 2 fills 5 and 6, which is why
    // AddCoral sparkles at "17coral_6" last.
    auto slotOf = [&](int half) { return GetSlot("17coral_", 2 * index + half + 1); };
    Tween jump;
    for (int half : {0, 1})
        jump = JumpOnto(board->Child(half), slotOf(half)->currentDisplay(), {.seconds = 0.3f, .scale = 0.5f});
    // Both halves jump for the same 0.3 s, so waiting for the second is enough.
    co_await jump;
    for (int half : {0, 1}) {
        Reveal(slotOf(half));
        board->Child(half)->SetActive(false);
    }
    if (index % 2 == 0) Award();
    SlideOut(board);
}

}  // namespace quillabo::Level2
