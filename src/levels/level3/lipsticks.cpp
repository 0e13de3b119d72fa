// Lipsticks are sliced on a plank, two at a time, and the slices are tipped from a plate onto the slime.
#include "levels/level3/make_slime_step2.h"
#include "shell/steps/common.h"

namespace quillabo::Level3 {

// Feeds the plank in batches of at most two until the stock has no children left; five lipsticks,
// for example, go as two, two and one. Moving a stick under the plank takes it out of the stock,
// which is what ends the loop.
Routine MakeSlimeStep2::AddLipstick() {
    constexpr int middlePlace = 2;
    Ref<Object> plank = lipstick->Find("lipstickPlank"), plate = lipstick->Find("lipstickPlate");
    Ref<Object> stock = lipstick->Find("lipsticks");
    auto mask = lipstick->Find<SpriteRenderer>("mask");
    Voice("addLipstickVo");

    // The slice count runs on across the batches: CutLipstick advances it by reference, so a later
    // stick fills the next places on the plate instead of starting again at the first.
    for (int onPlate = 0; stock->childCount() > 0;) {
        if (plank->activeSelf()) co_await SlideOut(plank);  // to fetch more
        Props batch = stock->ChildList();
        batch.resize(std::min<size_t>(batch.size(), 2));
        // A pair takes places 0 and 1, while a lone last stick takes place 2, the middle one.
        for (int place = batch.size() == 1 ? middlePlace : 0; Ref<Object> stick : batch) {
            stick->SetParent(plank->Child(place++));
            stick->setLocalPosition(Vec3(0));
            stick->SetActive(true);
        }
        co_await Common::MoveIn(plank, {}, /*punchScale=*/false);
        // The knife leaves only after the loop, so the spoken prompt and the dimming belong to the
        // first batch and are skipped while the knife is still active.
        if (!toolKnife->object().activeSelf()) {
            Voice("cutLipstickVo");
            Fade(mask, 0.5f, 0.5f);
            co_await SlideIn(toolKnife);
        }
        for (Ref<Object> stick : batch) co_await CutLipstick(stick, plate, onPlate);
        Award();
        Sparkle(plate);
    }
    co_await SlideOut(toolKnife);
    co_await SlideOut(plank);

    Fade(mask, 0, 0.5f);
    co_await PourPlate(plate);
}

// Cuts one stick into its pieces, one tap each, and whitens one more slice on the plate per piece.
// The plate therefore needs at least as many children as all the sticks have pieces together.
Routine MakeSlimeStep2::CutLipstick(Ref<Object> stick, Ref<Object> plate, int& onPlate) {
    constexpr float dip = 0.3f, sliceWidth = 0.17f;
    // The previous call sends the knife home without waiting, so the next drag must not begin
    // before it has arrived.
    co_await AtHome(toolKnife);
    co_await DragOnto(toolKnife, stick);
    const Vec3 at = stick->position();
    plate->SetActive(true);
    tween::MoveX(plate, at.x - 0.8f, 0.3f);
    tween::MoveX(toolKnife, at.x - 0.7f, 0.3f);
    co_await tween::MoveY(toolKnife, at.y - dip, 0.3f);

    Ref<Object> pieces = stick->Find("cut");
    // Pieces come off from the last child to the first, while the knife steps 0.17 to the right
    // after each cut.
    for (int i = pieces->childCount() - 1; i >= 0; --i) {
        co_await Tap(toolKnife->Find("grip"));
        Sound("cutLipstick");
        co_await Rise(toolKnife, -dip, 0.1f);  // All the way down, or it would climb with each cut.
        tween::MoveX(toolKnife, sliceWidth, 0.1f).Relative();
        // Not awaited: the knife lifts during the jump below, which also takes 0.3 seconds, so it
        // is up again before the next tap.
        Rise(toolKnife, dip, 0.3f);
        co_await JumpOnto(pieces->Child(i), plate, {.seconds = 0.3f});
        pieces->Child(i)->SetActive(false);
        plate->Child(onPlate++)->Require<SpriteRenderer>()->setColor(Color::white);
    }

    // The stick is captured by value because this routine does not wait for the move and may have
    // ended when the callback runs.
    Common::MoveOut(stick, [stick] { stick->Destroy(); });
    toolKnife->EndDragAndBackPosition();
    co_await tween::MoveX(plate, 0, 0.5f);
}

Routine MakeSlimeStep2::PourPlate(Ref<Object> plate) {
    tween::LocalMoveX(plate, -1.88f, 0.7f);
    co_await tween::MoveY(plate, slime->position().y + 2, 0.7f);
    Voice("pourLipstickVo");
    co_await Tap(plate, {.to = Vec2(slimeTarget->position() - plate->position()) - Vec2(0, 0.5f)});
    tween::ScaleY(plate, 1.1f, 0.5f);
    co_await Rise(plate, -1, 0.5f);

    Sound("pourLipstick");
    // Each slice looks for the slot numbered one above its own index, so the first goes to
    // 5lipstick_1. A slice without a slot is hidden and skipped.
    for (Ref<Object> slice : plate->ChildList()) {
        Ref<Slot> slot = slime->GetSlot(fmt::format("5lipstick_{}", slice->siblingIndex() + 1));
        slice->SetActive(bool(slot));
        if (!slot) continue;
        // Later slices take longer, so they land one after another: index 0 after 0.3 seconds,
        // index 2 after 0.5.
        const float seconds = 0.1f * static_cast<float>(slice->siblingIndex()) + 0.3f;
        slot->setDisplayIndex(0);
        tween::Scale(slice, 0.7f, seconds);
        MoveOnto(slice, slot->object().Child(0), seconds).OnComplete([=] {
            slice->SetActive(false);
            Fade(slot, 1, 0.3f);
        });
    }
    // Covers the last landing and its fade. With ten slices the last lands after 1.2 seconds and
    // its slot has faded in at 1.5, which is exactly this wait.
    co_await Seconds(0.1f * static_cast<float>(plate->childCount()) + 0.5f);

    Award();
    Sparkle(GetSlot("5lipstick_5")->currentDisplay());
    co_await SlideOut(plate);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level3
