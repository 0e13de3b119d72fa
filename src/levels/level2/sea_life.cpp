// What swims in: stars out of jellyfish jars, clown fish and fish tails.
#include "interaction/touch/sprite_touch.h"
#include "levels/level2/make_slime_step1.h"
#include "shell/steps/common.h"

namespace quillabo::Level2 {

Routine MakeSlimeStep1::AddStars() {
    Voice("addStarsVo");
    const Props jars = stars->ChildList();
    for (Ref<Object> jar : jars) {
        co_await Common::MoveDownIn(jar, {}, /*punchScale=*/false, 0.5f);
        jar->Find<ParticleSystem>("starPar")->Play();
    }

    int left = stars->childCount();
    RoutineHandle releasing = Run(Together(jars, [&](Ref<Object> jar) { return ReleaseStars(jar, left); }));
    co_await Seconds(0.5f);
    Voice("clickStarsVo", 0.5f);
    auto untouched = [](Ref<Object> jar) { return jar->GetInChildren<SpriteTouch>()->touchEnable(); };
    if (std::ranges::all_of(jars, untouched)) gaming().ShowHandClickTip(jars.front()->position());
    co_await releasing;

    Sparkle(GetSlot("8star_1"));
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::ReleaseStars(Ref<Object> jar, int& left) {
    constexpr int starsInAJar = 3;
    auto touch = jar->GetInChildren<SpriteTouch>();
    touch->setTouchEnable(true);
    co_await Raised(touch->onClick);
    touch->setTouchEnable(false);
    touch->object().GetInChildren<ParticleSystem>()->Play();
    Sound("clickStar");
    gaming().HideHandClickTip();
    co_await Seconds(1.5f);

    jar->Find("contents")->SetActive(false);
    for (int star = 1; star <= starsInAJar; ++star) {
        Ref<Slot> slot = GetSlot("8star_", starsInAJar * jar->siblingIndex() + star);
        Ref<Object> picture = slot->currentDisplay();
        tween::LocalRotate(picture, 180.0f, 0.5f).Relative();
        DropOnto(slot, 1, 0.5f).OnComplete([picture] { tween::ShakePosition(picture, {0.1f, 0, 0}, 0.5f); });
        picture->GetInChildren<ParticleSystem>()->Play();
    }
    co_await LeaveUpward(jar);
    if (--left % 2 == 0) Award();
}

Routine MakeSlimeStep1::AddFishDeco() {
    Ref<Object> lid = toolFishBox->Find("lid");
    Voice("pourClownFishVo");
    co_await SlideIn(toolFishBox);
    co_await tween::LocalRotate(toolFishBox, 45.0f, 0.5f);
    Voice("openClownFishContainerLidVo");
    co_await Tap(lid);
    Sound("openClownFishContainerLid");
    co_await Rise(lid, 1, 0.5f);

    SlideOut(lid);
    for (Ref<Object> fish : toolFishBox->Find("dropFishes")->ChildList()) Run(LeapOut(fish));
    co_await Seconds(1);

    Award();
    Sparkle(GetSlot("10fish_3")->currentDisplay());
    co_await Upright(toolFishBox, 0.3f);
    co_await SlideOut(toolFishBox);
    co_await Seconds(0.5f);
}

// By way of the bowl's mouth, not through its glass.
Routine MakeSlimeStep1::LeapOut(Ref<Object> fish) {
    constexpr float swimTime = 0.2f, leapTime = 0.4f;
    Ref<Slot> slot = SlotFor("10fish_", fish);
    co_await Seconds(0.1f * static_cast<float>(fish->siblingIndex()));
    Sound("pourClownFishContainer");
    co_await MoveOnto(fish, toolFishBox->Find("mouth"), swimTime).SetEase(Ease::Linear);
    tween::Rotate(fish, 0.0f, leapTime);
    co_await JumpOnto(fish, slot->currentDisplay(), {.seconds = leapTime});
    Reveal(slot);
    fish->SetActive(false);
}

Routine MakeSlimeStep1::AddFishTail() {
    Ref<Object> lid = fishtail->Find("lid"), arrow = fishtail->Find("arrow");
    Voice("addFishtailVo");
    Voice("openFishtailLidVo");
    co_await SlideIn(fishtail);
    arrow->SetActive(true);
    co_await Tap(lid, {.from = {-0.5f, 0}, .to = {0.5f, 0}});
    arrow->SetActive(false);
    Sound("openFishtailLid");
    co_await LiftOff(lid);

    const Props tails = fishtail->Find("fishtails")->ChildList();
    Hint(tails.front(), slimeBoxTarget);
    co_await Together(tails, [this](Ref<Object> tail) { return PlaceFishTail(tail); });

    Voice("tapItVo");
    co_await Tap(fishtail);
    tween::LocalMoveX(fishtail, 0.3f, 0.3f).Relative();
    co_await tween::Scale(fishtail, {1, 1.1f, 1}, 0.3f);

    Ref<Slot> slot = GetSlot("14fishtail_5");
    auto glitter = fishtail->GetInChildren<ParticleSystem>();
    if (glitter) glitter->Play();
    LoopOn("pourFishtailGlitter");
    Grow(slot->currentDisplay(), pourTime());
    Fade(slot, 1, pourTime());
    co_await Drain(fishtail->Find<SpriteRenderer>("pour"), pourTime());
    LoopOff("pourFishtailGlitter");
    if (glitter) glitter->Stop();

    Award();
    Sparkle(slot->currentDisplay());
    co_await Seconds(0.5f);
    co_await SlideOut(fishtail);
}

Routine MakeSlimeStep1::PlaceFishTail(Ref<Object> tail) {
    Ref<Slot> slot = SlotFor("14fishtail_", tail);
    co_await Receive(tail, slimeBoxTarget);
    WorkSoundOnce(tail);
    co_await JumpOnto(tail, slot->currentDisplay(), {.scale = 0.5f});
    tail->SetActive(false);
    Reveal(slot);
}

}  // namespace quillabo::Level2
