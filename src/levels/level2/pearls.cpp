// The pearl shell is empty, so the child gathers shells on the sea bed, opens them and brings the pearls home.
#include "engine/physics/rigidbody.h"
#include "interaction/touch/sprite_touch.h"
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {
namespace {

// Dynamic lets the pearls fall and roll, and Static freezes them where they lie. A pearl gets its
// body on the first call.
void SetPearls(const std::vector<Ref<Object>>& pearlParents, BodyType type) {
    for (Ref<Object> parent : pearlParents)
        for (Object& pearl : parent->children()) pearl.GetOrAdd<Rigidbody>()->bodyType = type;
}

void ShowSlideShellHand(Ref<Object> shell, bool shown = true) {
    shell->Find("arrow")->SetActive(shown);
}

}  // namespace

Routine MakeSlimeStep1::AddPearls() {
    Voice("addPearlVo");
    co_await SlideIn(toolPearl);
    co_await FlipLid(toolPearl->Find<DisplayObjects>("lid"), {.voice = "openPearlShellVo", .sound = "openPearlShell"});
    Voice("emptyShellVo");
    co_await tween::ShakePosition(toolPearl, {-0.4f, 0, 0}, 1);
    co_await Punch(toolPearl);

    co_await CrossFade([this] {
        ShowSeaBed(pickPearl, true);
        toolPearl->SetActive(false);
    });
    co_await SlideIn(toolPearlBox);
    Voice("pickPearlShellVo");
    Voice("pickPearlShellToBoxVo");
    Hint(pickShells->Child(0), toolPearlBox->Find("shells"));
    int left = pickShells->childCount();
    co_await Together(pickShells->ChildList(), [&](Ref<Object> shell) { return PickShell(shell, left); });

    Props pearlParents;
    co_await OpenShells(pearlParents);
    co_await FillBigShell(pearlParents);

    // The gathered pearls are children of bigShell by now, so hiding it hides them too. The pearls
    // that belong to toolPearl are coloured in here and take over for the pour.
    co_await CrossFade([this] {
        ShowSeaBed(pickPearl, false);
        bigShell->SetActive(false);
        for (auto pearl : toolPearl->Find("pearls")->GetAllInChildren<SpriteRenderer>()) pearl->setColor(Color::white);
    });
    co_await PourPearls();
}

// All shells can be picked at the same time and share left. Each one is matched by sibling index
// with its picture in the box, which grows as the real shell is hidden.
Routine MakeSlimeStep1::PickShell(Ref<Object> shell, int& left) {
    Ref<Object> row = toolPearlBox->Find("shells");
    Ref<Object> boxShell = row->Child(shell->siblingIndex());
    shell->Require<SpriteDrag>()->dragOffsetZ = -5;
    co_await Receive(shell, row);

    shell->Child(0)->SetActive(false);  // the sand it lay in
    co_await JumpOnto(shell, boxShell, {.seconds = 0.7f});
    shell->SetActive(false);
    Grow(boxShell, 0.2f);
    Sound("dropPearlShellToBox");
    // Counts shells that have landed, so the award comes once: with five shells, on the third.
    if (--left == 2) Award();
}

// Moves and scales the whole game object in the same 0.5 s, so awaiting the returned scale covers
// the move as well. A move to {0, 0} at scale 1 undoes it.
Tween MakeSlimeStep1::Zoom(Vec2 to, float scale) {
    tween::LocalMove(gaming(), {to, 0}, 0.5f).SetEase(Ease::InOutQuad);
    return tween::Scale(gaming(), {scale, scale, 1}, 0.5f).SetEase(Ease::InOutQuad);
}

Routine MakeSlimeStep1::OpenShells(Props& pearlParents) {
    co_await Zoom({-0.24f, -2.61f}, 1.5f);
    Props closed = toolPearlBox->Find("shells")->ChildList();
    Voice("slideOpenShellVo");
    ShowSlideShellHand(closed.front());
    // The shells may be opened in any order. Each removes itself from closed and adds its pearls
    // to pearlParents, so both lists must last until all are done.
    co_await Together(closed, [&](Ref<Object> shell) { return OpenShell(shell, closed, pearlParents); });
    co_await Zoom({0, 0}, 1);
}

// The first tap opens the shell, and the second tips its pearls into the box.
Routine MakeSlimeStep1::OpenShell(Ref<Object> shell, Props& closed, Props& pearlParents) {
    auto touch = shell->Require<SpriteTouch>();
    touch->setTouchEnable(true);
    co_await Raised(touch->onUp);
    Sound("openShell");
    shell->Find<DisplayObjects>("lid")->ChangeDisplayWithIndex(1);
    Sparkle(shell);
    ShowSlideShellHand(shell);

    co_await Raised(touch->onUp);
    touch->setTouchEnable(false);
    ShowSlideShellHand(shell, false);
    Sound("pearlDropFromShell");
    Ref<Object> pearls = pearlParents.emplace_back(shell->Find("pearls"));
    // Moved over to the box before the shell rises and leaves, or the pearls would go with it.
    pearls->SetParent(toolPearlBox);
    SetPearls({pearls}, BodyType::Dynamic);
    // This shell is still in closed here. Emptied one by one, four shells give sizes 4, 3, 2, 1,
    // so the first and the third earn an award.
    if (closed.size() % 2 == 0) Award();

    co_await Rise(shell, 1, 0.5f);
    SlideOut(shell);
    std::erase(closed, shell);
    // Passes the hand on to the next shell. One that has had its second tap may still be listed
    // while it leaves, but its touch is off, so it gets no hand.
    if (!closed.empty() && closed.front()->Require<SpriteTouch>()->touchEnable()) ShowSlideShellHand(closed.front());
}

Routine MakeSlimeStep1::FillBigShell(Props pearlParents) {
    co_await SlideIn(bigShell);
    // Frozen while the box is dragged and tilted, so that the pearls keep their places in it until
    // it is ready to pour.
    SetPearls(pearlParents, BodyType::Static);
    Voice("pourPearlsToBigShellVo");
    co_await DragOnto(toolPearlBox, bigShell->Find("pearls"));
    co_await Pose(toolPearlBox, {.at = {-1.79f, 1.02f}, .angle = 81});

    // Back between the two halves of the big shell, so that the pearls fall inside it.
    toolPearlBox->object().setLocalPosition(toolPearlBox->object().localPosition() + Vec3(0, 0, 2));
    // The pearls change parent before they are let go, so that they stay behind in the big shell
    // when the box slides out.
    for (Ref<Object> pearls : pearlParents) pearls->SetParent(bigShell);
    SetPearls(pearlParents, BodyType::Dynamic);
    Sound("pourPearlsToBigShell");
    co_await Seconds(3);
    Upright(toolPearlBox, 0.2f);
    co_await SlideOut(toolPearlBox);

    // The pearls have had 3 s to settle. Freezing them again keeps the heap together while the
    // shell moves to the middle.
    SetPearls(pearlParents, BodyType::Static);
    tween::MoveY(bigShell, 1, 0.5f);
    co_await tween::MoveX(bigShell, 0, 0.5f);
    Award();
    Sparkle(bigShell);
    co_await Punch(bigShell);
}

Routine MakeSlimeStep1::PourPearls() {
    constexpr float fallTime = 0.7f;
    Voice("pourPearlsToSlimeVo");
    co_await SlideIn(toolPearl);
    co_await DragOnto(toolPearl, slimeBoxTarget);
    co_await tween::MoveX(toolPearl, 0, 0.3f);
    co_await tween::LocalRotate(toolPearl, {-12, 0, 27}, 0.3f);

    Sound("pourPearls");
    for (Ref<Object> pearl : toolPearl->Find("pearls")->ChildList()) {
        // Pearls start 0.1 s apart: the first at 0.1 s, the fifth at 0.5 s, landing at 1.2 s. The
        // wait of 1.7 s after the loop therefore covers up to ten pearls, and more would need a
        // longer one.
        const float delay = 0.1f * static_cast<float>(pearl->siblingIndex() + 1);
        Ref<Slot> slot = slime->GetSlot(fmt::format("2pearl_{}", pearl->siblingIndex() + 1));
        Fade(pearl->Require<SpriteRenderer>(), 0, fallTime).SetDelay(delay).SetEase(Ease::InQuart);
        // A pearl without a slot of its number is allowed: it falls straight down and fades, and
        // nothing is revealed for it.
        if (slot) tween::MoveX(pearl, slot->position().x, fallTime).SetDelay(delay);
        // Copies what it captures, because it runs after the loop has moved on. The pearl in the
        // slime appears only when the falling one arrives.
        tween::MoveY(pearl, -2, fallTime).SetDelay(delay).OnComplete([=] {
            if (slot) Reveal(slot);
            pearl->SetActive(false);
        });
    }
    co_await Seconds(1.7f);

    Sparkle(GetSlot("slime_1")->currentDisplay());
    Award();
    co_await Upright(toolPearl, 0.3f);
    co_await SlideOut(toolPearl);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level2
