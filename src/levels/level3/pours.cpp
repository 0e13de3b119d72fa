// What falls onto the slime: sequins, diamonds, glitter rain, pink gel and cups of rainbow slime.
#include "levels/level3/make_slime_step2.h"

namespace quillabo::Level3 {

// The lid has to be off before the jar can be dragged, and the jar is turned upright again before
// it leaves, because PourFromJar leaves it tilted.
Routine MakeSlimeStep2::AddPaillette() {
    Voice("addPailletteVo");
    co_await SlideIn(toolPaillette);
    co_await OpenLid(toolPaillette->Find("lid"), {.voice = "clickOpenPailletteLidVo", .sound = "openPailletteLid"});
    co_await PourFromJar(toolPaillette, {.at = {0.56f, 1.77f}, .angle = 40}, GetSlot("2paillette_1"));
    co_await Upright(toolPaillette, 0.3f);
    co_await SlideOut(toolPaillette);
}

// Follows the same course as the sequins, with the jar tilted the other way, and adds a reward and
// a pause at the end.
Routine MakeSlimeStep2::AddDiamondGlitter() {
    Voice("addDiamondGlitterVo");
    co_await SlideIn(toolDiamondGlitter);
    co_await OpenLid(toolDiamondGlitter->Find("lid"),
                     {.voice = "clickOpenDiamondGlitterLidVo", .sound = "openDiamondGlitterLid"});
    co_await PourFromJar(toolDiamondGlitter, {.at = {1.16f, 0.37f}, .angle = -21}, GetSlot("10heart_1"));
    Award();
    co_await Upright(toolDiamondGlitter, 0.3f);
    co_await SlideOut(toolDiamondGlitter);
    co_await Seconds(1);
}

// Shared by both jars: waits for the drag onto the slime, brings the jar into the given pose, and
// fills the slot while pouring.
Routine MakeSlimeStep2::PourFromJar(Ref<SpriteDrag> jar, WorkPose pose, Ref<Slot> slot) {
    co_await DragOnto(jar, slimeTarget);
    co_await Pose(jar, pose);
    co_await Pour(jar, slot, {.grow = true});
    Sparkle(slot->currentDisplay());
}

Routine MakeSlimeStep2::AddCloudGlitter() {
    auto cloudSmall = cloud->Find<SpriteRenderer>("cloud"), cloudBig = cloud->Find<SpriteRenderer>("cloudBig");
    // The pot may have no stream of its own; the glitter then falls on the slime without one.
    Ref<Object> stream = cloud->TryFind("workPar");
    // Stays null when there is no stream, which is why the calls on it below are guarded.
    auto rain = stream ? stream->Get<ParticleSystem>() : Ref<ParticleSystem>();
    Ref<Slot> slot = GetSlot("6cloud_1");
    Voice("addCloudGlitterVo");
    co_await SlideIn(cloud);
    co_await OpenLid(cloud->Find("lid"), {.voice = "clickOpenCloudGlitterLidVo", .sound = "openCloudGlitterLid"});
    co_await Tap(cloudSmall, {.to = {0, 1}});

    for (const char* burst : {"moveUpPar", "splashPar"}) cloud->Find<ParticleSystem>(burst)->Play();
    Effect("magic1");
    Sound("moveCloudGlitterCloudUp");
    // The small cloud fades out while the big one fades in over the same 0.3 seconds, so the cloud
    // appears to have risen and grown.
    Fade(cloudSmall, 0, 0.3f);
    co_await Fade(cloudBig, 1, 0.3f);
    // The swipe is given relative to the small cloud, so the offset to the big one is worked out
    // first. If the big cloud is 2 to the right and 3 above, the swipe runs from (1.5, 2.5) to
    // (2.5, 2.5).
    const Vec2 edge = Vec2(cloudBig->position() - cloudSmall->position()) - 0.5f;
    // The large touch area reaches from the pot to the big cloud, which is what a child aims at.
    co_await Swipe(cloudSmall, {.from = edge, .to = edge + Vec2(1, 0)});

    LoopOn("dropCloudGlitterPar");
    if (rain) rain->Play();
    // Because of its delay, this fade ends half a second after the awaited one below. The
    // half-second pause after the sparkle lets the cloud vanish before the pot slides out.
    Fade(cloudBig, 0, 3 * pourTime()).SetDelay(0.5f).SetEase(Ease::InQuad);
    co_await Fade(slot, 1, 3 * pourTime());
    if (rain) rain->Stop();
    // Must match the LoopOn above, or the sound would go on after the glitter has stopped.
    LoopOff("dropCloudGlitterPar");
    Sparkle(slot->currentDisplay());
    co_await Seconds(0.5f);

    Award();
    co_await SlideOut(cloud);
    co_await Seconds(1);
    co_await NextStepAndAdvert();
}

Routine MakeSlimeStep2::AddPinkGel() {
    Ref<Object> lid = toolPinkGel->Find("lid");
    Ref<Slot> slot = GetSlot("9gel_1");
    Voice("addPinkGelVo");
    co_await SlideIn(toolPinkGel);
    co_await TapLid(lid, {.voice = "clickOpenPinkGelLidVo", .sound = "openPinkGelLid"});
    co_await tween::MoveY(lid, 0.5f, 0.5f).Relative();  // The tube is drawn pointing down.
    co_await SlideOut(lid);

    // The tube is placed relative to the picture of the gel, a little to the left and above it, so
    // that the squeeze can run to the right across it.
    const Vec3 middle = slot->currentDisplay()->position();
    tween::Rotate(toolPinkGel, 0.0f, 0.3f);
    tween::MoveX(toolPinkGel, middle.x - 0.2f, 0.3f);
    co_await tween::MoveY(toolPinkGel, middle.y + 0.8f, 0.3f);
    Voice("pressPinkGelVo");
    co_await Tap(toolPinkGel, {.to = {1, 0}});

    Sound("pressPinkGel");
    co_await Seconds(0.5f);
    Punch(toolPinkGel);
    // Gel and tube keep in step: the slot fades in during the same 0.7 seconds in which the tube
    // moves 1.3 to the right.
    Fade(slot, 1, 0.7f);
    co_await tween::LocalMoveX(toolPinkGel, 1.3f, 0.7f).Relative();
    Award();
    Sparkle(slot->currentDisplay());
    co_await SlideOut(toolPinkGel);
    co_await Seconds(1);
}

Routine MakeSlimeStep2::AddRainbowSlime() {
    Voice("addRainbowSlimeVo");
    co_await SlideIn(rainbowBox);
    co_await OpenLid(rainbowBox->Find("lid"), {.voice = "clickRainbowSlimeLidVo", .sound = "openRainbowSlimeLid"});
    const auto listeners = rainbowBox->GetAllInChildren<Listener>();
    // Holds the cups not yet tipped. All TipCup routines share it by reference, and it lives here
    // until Together has finished.
    Props cups(listeners.begin(), listeners.end());
    Hint(rainbowBox, slimeTarget);
    co_await Together(cups, [&](Ref<Object> cup) { return TipCup(cup, cups); });
    co_await SlideOut(rainbowBox);
    co_await Seconds(0.5f);
}

// Several of these run at once, one per cup, so another cup may be tipped while this one is still
// in the air.
Routine MakeSlimeStep2::TipCup(Ref<Object> cup, Props& cups) {
    Ref<Slot> slot = SlotFor("12rainbow_slime_", cup->parent());
    cup->Require<SpriteDrag>()->backEffect = SpriteDrag::DragBackEffect::TweenScale;
    co_await Receive(cup, slimeTarget);

    WorkSoundOnce(cup);
    Effect("drop_batter", 0.3f);
    std::erase(cups, cup);
    // Counted before the jump, since another cup may be erased during it. If this cup leaves four
    // and a second one goes meanwhile, the list holds three on landing, and reading it then would
    // lose this cup's reward.
    const size_t left = cups.size();
    co_await JumpOnto(cup, slot->currentDisplay(), {.scale = 0.5f, .spin = 180});
    cup->SetActive(false);
    Reveal(slot);
    if (left % 2 == 0) {
        Sparkle(slot->currentDisplay());
        Award();
    }
    // Uses the live count instead, so the hint fits the cups that are there now and stops once
    // three or fewer are left.
    if (cups.size() > 3) Hint(cups.front()->parent(), slimeTarget);
}

}  // namespace quillabo::Level3
