// What is rubbed on: mascara, nail polish, blusher and eyeshadow.
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {

Routine MakeSlimeStep1::AddMascaraCream() {
    Voice("addMascaraCreamVo");
    co_await SlideIn(mascaraCream);
    Voice("openMascaraCreamLidVo");
    co_await DrawOut(toolMascaraCream, mascaraCream, 1.5f);
    co_await Rub(toolMascaraCream, TargetsOf("3mascara_cream_", 3), /*speed=*/2);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(toolMascaraCream);
}

Routine MakeSlimeStep1::AddPolish() {
    Voice("addPolishVo");
    co_await SlideIn(polishBottle);
    Voice("openPolishLidVo");
    co_await DrawOut(toolPolish, polishBottle, 1.2f);
    co_await Rub(toolPolish, GetSlot("4polish"), /*speed=*/2);
    Sparkle(GetSlot("4polish")->currentDisplay());
    Award();
    co_await Seconds(1);
    co_await SlideOut(toolPolish);
    co_await NextStepAndAdvert();
}

// Shared by the mascara and the polish. The brush rises by length, waits there until its holder
// has left, and sinks by the same length, so it ends at the height it started from.
Routine MakeSlimeStep1::DrawOut(Ref<SpriteDrag> brush, Ref<Object> holder, float length) {
    co_await Tap(brush);
    Sound("openMascaraCreamLid");
    // Has to come before the holder slides out, or a brush that is still its child would be
    // carried off with it.
    brush->object().SetParent(tools);
    co_await Rise(brush, length, 0.5f);
    co_await SlideOut(holder);
    co_await Rise(brush, -length, 0.5f);
}

// The "scratch" picture is the powder throughout: rubbing makes it appear in the box, and later
// the same picture flies to the slime.
Routine MakeSlimeStep1::AddBlusher() {
    auto scratch = blusher->Find<SpriteRenderer>("scratch");
    Ref<Slot> slot = GetSlot("5blusher");
    Voice("addBlusherVo");
    co_await SlideIn(blusher);
    co_await FlipLid(blusher->Find<DisplayObjects>("lid"), {.voice = "openBlusherLidVo", .sound = "openBlusherLid"});
    co_await SlideIn(toolStick);

    ShowProgress(toolStick->name());
    Voice("scratchBlusherVo");
    // Alpha grows 1.5 times as fast as the plain rub rate and doubles as the progress value. The
    // test is for more than 1, so exactly 1 still asks for another rub.
    co_await RubUntil(toolStick, scratch, [&] {
        scratch->setAlpha(scratch->alpha() + 1.5f * rubRate());
        SetProgress(toolStick->name(), scratch->alpha());
        return scratch->alpha() > 1;
    });
    Sparkle(scratch);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(toolStick);

    co_await tween::LocalMoveX(blusher, slot->currentDisplay()->position().x, 0.3f);
    Voice("shakeBlusherVo");
    co_await Tap(blusher, {.from = {-0.5f, 0}, .to = {0.5f, 0}, .seconds = 1});
    Sound("shakeBlusher");
    co_await tween::ShakeRotation(blusher, {10, 5, 0}, 1);

    Sound("dropBlusher");
    // The powder lands on the slot's picture before that is revealed and the powder hidden, so the
    // swap happens in one place.
    co_await MoveOnto(scratch, slot->currentDisplay(), 0.7f);
    Reveal(slot);
    scratch->SetActive(false);
    Sparkle(scratch);
    Award();
    co_await SlideOut(blusher);
    co_await Seconds(0.5f);
}

// The powder leaves the box as it grows on the slime.
Routine MakeSlimeStep1::AddEyeshadow() {
    auto powder = eyeshadow->Find<SpriteRenderer>("drop");
    auto dust = powder->object().GetInChildren<ParticleSystem>();
    Voice("addEyeshadowVo");
    co_await SlideIn(eyeshadow);
    co_await FlipLid(eyeshadow->Find<DisplayObjects>("lid"),
                     {.voice = "openEyeshadowLidVo", .sound = "openEyeshadowLid"});
    tween::Scale(eyeshadow, 1.5f, 0.5f);
    co_await SlideIn(toolBrush);

    ShowProgress(toolBrush->name());
    Voice("dragBrushToEyeShadowVo");
    // Rubbing starts the dust but has no end of its own, so letting go of the brush stops it. The
    // listener lasts as long as this routine.
    ScopedListener release = toolBrush->OnEndDragAction.Add(this, [&] { dust->Stop(); });
    // One number drives everything: at 0.25 the bar stands at a quarter, the powder in the box has
    // alpha 0.75, and the three patches on the slime have alpha and scale 0.25.
    float targetScale = 0;
    co_await RubUntil(toolBrush, powder, [&] {
        dust->Play();
        SetProgress(toolBrush->name(), targetScale += rubRate());
        powder->setAlpha(1 - targetScale);
        for (int number = 1; number <= 3; ++number) {
            Ref<Slot> patch = GetSlot("9shadow_", number);
            patch->color.a = targetScale;
            patch->currentDisplay()->setLocalScale(Vec3(targetScale));
        }
        return targetScale > 1;
    });

    Sparkle(slimeBoxTarget);
    co_await Seconds(0.2f);
    co_await SlideOut(eyeshadow);
    Award();
    co_await SlideOut(toolBrush);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level2
