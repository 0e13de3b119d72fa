// What is sprinkled round the face: two glitters and two sets of eyeshadow.
#include "levels/level1/make_slime_step2.h"

namespace quillabo::Level1 {
namespace {

constexpr int eyeshadowColours = 4;
/// The stick waits here while the box is over the slime.
constexpr float stickAsideX = -1.87f;
/// From the slime up to the colour that is poured, and from that to the stick that pokes it.
constexpr Vec2 pourHeight{0, 1.2f}, pokeReach{0.3f, 1};

}  // namespace

// The lid has to be off and the jar over the marker for slot "7glitter" before the pose tips it
// through 90 degrees. PourAndLeave then fills that same slot.
Routine MakeSlimeStep2::AddGlitter1() {
    Voice("addGlitter1Vo");
    co_await SlideIn(toolGlitter1);
    co_await OpenLid(toolGlitter1->Find("lid"), {.voice = "openGlitter1LidVo", .sound = "openGlitter1Lid"});

    Voice("pourPowderVo");
    Ref<Slot> glitter = GetSlot("7glitter");
    co_await DragOntoMarker(toolGlitter1, TargetOf(glitter));
    co_await Pose(toolGlitter1, {.at = {-0.44f, 3.65f}, .angle = 90}, 0.2f);
    co_await PourAndLeave(toolGlitter1, glitter);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep2::AddEyeshadow() {
    Ref<Object> stick = toolLippieStick;
    // Kept so that the stick can be put back at the end, because the next line shifts it aside in
    // x only and leaves y and z alone.
    const Vec3 stickPlace = stick->localPosition();
    stick->setLocalPosition({stickAsideX, stickPlace.y, stickPlace.z});
    Voice("addEyeshadowVo");
    co_await SlideIn(eyeShadow);

    Voice("openEyeshadowBoxVo");
    Ref<Object> arrow = eyeShadow->Find("arrow");
    auto lid = eyeShadow->Find<DisplayObjects>("lid");
    // The arrow is shown only while the lid waits for its tap.
    arrow->SetActive(true);
    co_await TapUnhinted(lid);
    Sound("openEyeshadowBox");
    lid->displayIndex = 1;
    arrow->SetActive(false);
    co_await SlideIn(stick);

    // The colours go strictly one after another, since each poke turns and moves the same box and
    // borrows the same stick.
    for (int colour = 1; colour <= eyeshadowColours; ++colour) co_await PokeEyeshadow(colour);

    Award();
    co_await Upright(eyeShadow, 0.3f);
    // Started without waiting, so the stick and the box leave together. Both must have finished
    // before the old place is restored, or the running slide would go on moving the stick after
    // it.
    Tween stickLeaves = SlideOut(stick);
    co_await SlideOut(eyeShadow);
    co_await stickLeaves;
    stick->setLocalPosition(stickPlace);
    co_await Seconds(0.5f);
}

// Colours count from 1 but the children of "pours" from 0. Colour 3 uses pour child 2 and slot
// "8shadow_3", while the picture in "original" is child 3, so child 0 there is never faded.
Routine MakeSlimeStep2::PokeEyeshadow(int colour) {
    Ref<Object> stick = toolLippieStick, pours = eyeShadow->Find("pours"), pour = pours->Child(colour - 1);
    Ref<Slot> slot = GetSlot("8shadow_", colour);
    Ref<Object> spot = slot->object().Child(0);

    // With four colours, 1 and 2 tilt the box by 45 degrees, and 3 and 4 by -45.
    co_await tween::LocalRotate(eyeShadow, colour <= eyeshadowColours / 2 ? 45.0f : -45.0f, 0.3f);
    // Measured after the tilt, because turning the box moves the pour. Shifting the whole box by
    // this difference brings the pour to 1.2 above the spot on the slime.
    const Vec2 way = Vec2(spot->position() - pour->position()) + pourHeight;
    co_await tween::Move(eyeShadow, Vec3(way, 0), 0.3f).Relative();

    if (colour == 1) Voice("dragStickToPokeEyeshadowVo", 1);
    co_await DragOnto(stick, pours);
    // The pour's world position is converted to the space of the stick's parent, and only after
    // the box has moved, so the stick meets the colour where it is now.
    co_await Pose(stick, {.at = Vec2(stick->parent()->ToLocal(pour->position())) + pokeReach}, 0.4f);

    auto loose = pour->Require<SpriteRenderer>();
    Sound("pokeEyeshadow");
    // Not awaited: the three wiggles of 0.7 s run alongside the loosening and the pour below.
    tween::LocalRotate(stick, 8.0f, 0.7f).Relative().SetLoops(3);
    // The pressed colour fades out over the same 0.3 s in which the loose one fades in, so one
    // seems to turn into the other.
    Fade(eyeShadow->Find("original")->Child(colour)->Require<SpriteRenderer>(), 0, 0.3f);
    co_await Fade(loose, 1, 0.3f);

    // The particles are optional: a pour without them still fades its colour across.
    auto stream = pour->GetInChildren<ParticleSystem>();
    if (stream) stream->Play();
    Sound("pourEyeshadow");
    // Takes the same time as the slot's fade below, so waiting for that one covers both.
    Fade(loose, 0, pourTime());
    co_await Fade(slot, 1, pourTime());
    if (stream) stream->Stop();

    Sparkle(spot);
    // Rewards the first colour only. The one for the finished set comes from AddEyeshadow after
    // the last poke.
    if (colour == 1) Award();
    toolLippieStick->BackPosition();
    co_await Seconds(0.5f);
}

// Works in two halves: the shoe presses a print into slot "14glitter_1", then the glitter is
// poured into "14glitter_2".
Routine MakeSlimeStep2::AddGlitter2() {
    toolGlitter2Shoe->SetActive(true);
    Voice("addGlitter2Vo");
    co_await SlideIn(toolGlitter2);
    co_await OpenLid(toolGlitter2->Find("lid"), {.voice = "openGlitter2LidVo", .sound = "openGlitter2Lid"});

    Ref<Slot> print = GetSlot("14glitter_1");
    Voice("dragHighHellVo");
    co_await DragOntoMarker(toolGlitter2Shoe, TargetOf(print));
    co_await MoveOnto(toolGlitter2Shoe, print->currentDisplay(), 0.3f);
    Voice("pressHighHellVo");
    co_await Tap(toolGlitter2Shoe);
    co_await tween::Scale(toolGlitter2Shoe, 0.8f, 0.2f);
    toolGlitter2Shoe->SetActive(false);
    Fade(print, 1, 0.2f);
    co_await NextFrame();
    Sparkle(toolGlitter2Shoe);

    Ref<Slot> glitter = GetSlot("14glitter_2");
    co_await DragOntoMarker(toolGlitter2, TargetOf(glitter));
    co_await Pose(toolGlitter2, {.at = {-0.2f, 0}, .angle = 45}, 0.2f);
    co_await Pour(toolGlitter2, glitter, {.grow = true});
    Award();
    Sparkle(glitter->currentDisplay());
    co_await Upright(toolGlitter2, 0.2f);
    co_await SlideOut(toolGlitter2);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep2::Add4ColorsEyeshadow() {
    Ref<Object> palette = tool4ColorShadow;
    Voice("add4ColorsEyeshadowVo");
    co_await SlideIn(palette);
    co_await OpenLid(palette->Find("lid"), {.voice = "open4ColorsEyeshadowLidVo", .sound = "open4ColorsEyeshadowLid"});
    co_await SlideIn(toolStick);

    auto splash = palette->Find<ParticleSystem>("splashPar");
    auto loose = palette->Find<SpriteRenderer>("drop");
    ShowProgress(toolStick->name());
    // The loose powder's alpha is the only state of the rubbing: each rub raises it, the progress
    // bar shows it, and reaching 1 ends the loop.
    co_await RubUntil(toolStick, loose, [&] {
        loose->setAlpha(loose->alpha() + rubRate());
        // Played only when idle, so that rubbing does not restart the effect each time.
        if (!splash->isPlaying()) splash->Play();
        SetProgress(toolStick->name(), loose->alpha());
        return loose->alpha() >= 1;
    });
    Sparkle(loose);
    palette->Find("shadow")->SetActive(false);
    co_await SlideOut(toolStick);

    Ref<Slot> rainbow = GetSlot("17shadow");
    co_await DragOnto(palette, TargetOf(rainbow));
    co_await Pose(palette, {.at = {-1.084f, 1.829f}, .angle = 33}, 0.3f);
    // These three share pourTime() and are not awaited: the powder shrinks, sinks by 0.4 and fades
    // while Pour, which is awaited, grows it on the slime.
    tween::Scale(loose, 0.35f, pourTime());
    tween::MoveY(loose, -0.4f, pourTime()).Relative();
    Fade(loose, 0, pourTime());
    co_await Pour(palette, rainbow, {.grow = true});
    Award();
    Sparkle(rainbow->currentDisplay());
    co_await SlideOut(palette);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level1
