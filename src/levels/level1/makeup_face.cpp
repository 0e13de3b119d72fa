// The slime's face: eyes and a curl of nail polish, glitter lips, lipstick brows and powdered cheeks.
#include "levels/level1/make_slime_step2.h"

namespace quillabo::Level1 {

// Both polishes go through Varnish and differ only in bottle, brush and slot. The glitter box then
// serves twice: PressLips fills 3box_1 with the lips, and what is left in the box is poured into
// 3box_2.
Routine MakeSlimeStep2::PaintFace() {
    Voice("paintFaceStartVo");
    co_await Varnish(polish1, tool1Polish, GetSlot("1polish"));
    co_await Varnish(polish2, tool2Polish, GetSlot("2polish"));

    Voice("addLipGlitterVo");
    toolLip->SetActive(true);
    co_await SlideIn(toolLipBox);
    Voice("openLipGlitterLidVo");
    co_await Tap(toolLipBox);
    Sound("openLipGlitterLid");
    co_await LiftOff(toolLipBox->Find("lid"), 1);
    co_await PressLips();

    Voice("pourGlitterPiecesVo");
    Ref<Slot> sequins = GetSlot("3box_2");
    co_await DragOnto(toolLipBox, TargetOf(sequins));
    // PourAndLeave expects a tool that is already tilted, so the pose is awaited first.
    co_await Pose(toolLipBox, {.at = {1.76f, 3.62f}, .angle = 40});
    co_await PourAndLeave(toolLipBox, sequins);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep2::Varnish(Ref<Object> bottle, Ref<SpriteDrag> brush, Ref<Slot> slot) {
    brush->SetActive(true);
    co_await SlideIn(bottle);
    co_await Rub(brush, slot);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(bottle);
}

Routine MakeSlimeStep2::PressLips() {
    Ref<Slot> lips = GetSlot("3box_1");
    Ref<Object> target = TargetOf(lips);
    co_await DragOntoMarker(toolLip, target);
    co_await MoveOnto(toolLip, target, 0.5f);

    Voice("clickLipVo");
    co_await Tap(toolLip);
    Sound("clickLip");
    co_await tween::Scale(toolLip, 0.8f, 0.5f);
    // There is no wait between hiding the tool and showing the slot, so the lips on the slime take
    // the tool's place without a gap.
    toolLip->SetActive(false);
    Reveal(lips);
    Sparkle(target);
    // Sparkle still needs the marker, so it goes last. Nothing may use this slot's target after
    // this.
    target->Destroy();
    co_await Seconds(1);
}

Routine MakeSlimeStep2::PlaceLipsticks() {
    co_await SlideIn(lipstickBox);
    Voice("clickOpenLipstickBoxVo");
    co_await Tap(lipstickBox);
    Sound("openLipstickBox");
    lipstick1->Find<ParticleSystem>("star")->Play();
    co_await MoveTo(lipstick1, {-1, -0.2f}, 0.5f);
    co_await SlideOut(lipstickBox->Find("box_front"));

    // Both lipsticks are switched on here, although the second holder slides in only after the
    // first has been used up and has left.
    toolLipstick1->SetActive(true);
    toolLipstick2->SetActive(true);
    // The two calls mirror each other: the first lipstick delays its sound and prompts at once,
    // the second delays its prompt and sounds at once.
    co_await StampLipstick(lipstick1, toolLipstick1, GetSlot("4lipstick"),
                           {.soundDelay = 0.5f, .by = {0.335f, 0.068f}});
    co_await SlideIn(lipstick2);
    co_await StampLipstick(lipstick2, toolLipstick2, GetSlot("5lipstick"),
                           {.promptDelay = 0.5f, .by = {0.535f, 0.128f}});
}

Routine MakeSlimeStep2::StampLipstick(Ref<Object> holder, Ref<SpriteDrag> lipstick, Ref<Slot> slot, Twisting twisting) {
    Ref<Object> cap = holder->Find("lid");
    Voice("clickOpenLipstickLidVo");
    co_await Tap(cap);
    Sound("openLipstickLid");
    co_await MoveTo(cap, {1.79f, 0.41f}, 0.5f);
    co_await SlideOut(cap);
    co_await Seconds(0.5f);

    Voice("clickOpenLipstickVo", twisting.promptDelay);
    // Waits as long as the voice is delayed, so a tap is not accepted before the prompt begins.
    if (twisting.promptDelay > 0) co_await Seconds(twisting.promptDelay);
    // The part to tap is named after the slot: for 4lipstick the holder needs a child called
    // 4lipstick_1. Renaming a slot means renaming that child too.
    co_await Tap(holder->Find(slot->name() + "_1"));
    Sound("openLipstick", twisting.soundDelay);
    co_await MoveBy(lipstick, twisting.by, 0.5f);

    Ref<Object> target = TargetOf(slot);
    co_await DragOntoMarker(lipstick, target);
    WorkSoundOnce(lipstick);
    co_await JumpOnto(lipstick, target, {.seconds = 0.75f, .power = 1.5f, .scale = 0.7f, .spin = 360});
    // The lipstick has jumped onto the marker, shrunk to 0.7; hiding it and revealing the slot in
    // one go makes it look as if it stayed there. The empty holder leaves last.
    lipstick->SetActive(false);
    Reveal(slot);
    Sparkle(target);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(holder);
}

Routine MakeSlimeStep2::AddPowder() {
    toolPowder->SetActive(true);
    toolPowderBottle->SetActive(true);
    co_await SlideIn(powder);

    // The puff is the jar's lid.
    Voice("openPowderLidVo");
    // TapUnhinted leaves the hint to its caller, so this one is shown by hand, moving upwards as
    // the lid will, and has to be hidden again after the tap.
    Hint(toolPowder, {.from = {0, 0.8f}, .to = {0, 1.3f}, .seconds = 1});
    co_await TapUnhinted(toolPowder->object().Child(0));
    HideHint();
    Sound("openPowderLid");
    co_await Rise(toolPowder, 0.7f, 0.2f);
    co_await Punch(toolPowder);

    // The puff covers three slots in a single rub. The fourth, 6powder_4, is kept for the heap
    // that is poured from the bottle afterwards.
    co_await Rub(toolPowder, TargetsOf("6powder_", 3), /*speed=*/4);
    Award();
    co_await Seconds(0.5f);
    co_await SlideOut(toolPowder);

    Voice("openPourPowderLid");
    Ref<Slot> heap = GetSlot("6powder_4");
    co_await DragOnto(toolPowderBottle, TargetOf(heap));
    co_await Pose(toolPowderBottle, {.at = {-0.87f, 1.67f}, .angle = 90}, 0.2f);
    co_await PourAndLeave(toolPowderBottle, heap);
    co_await Seconds(0.7f);
}

}  // namespace quillabo::Level1
