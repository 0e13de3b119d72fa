// Lip gloss, blusher, lip gel and pearl gel.
#include "core/util/skeletal_anim_extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "interaction/painter/render_texture_painter.h"
#include "levels/level1/make_slime_step2.h"
#include "shell/hud/base_game_ui_controller.h"

namespace quillabo::Level1 {
namespace {

/// Seconds of painting after which the child may go on.
constexpr float glossTime = 4;

}  // namespace

Routine MakeSlimeStep2::AddLipGloss() {
    Ref<SpriteDrag> wand = toolGlitterLip;
    Voice("addLipglossVo");
    wand->SetActive(true);
    co_await SlideIn(glitterLip);
    Voice("openLipglossVo");
    co_await Tap(wand);
    Sound("openLipgloss");
    // From here the wand hangs under tools, so lowering glitterLip and sliding it out do not carry
    // the wand along.
    wand->object().SetParent(tools);
    Rise(glitterLip, -0.2f, 0.5f);
    co_await Rise(wand, 1, 0.5f);
    SlideOut(glitterLip);

    wand->OnDragAction.Add(this, [this] { PaintGloss(); });
    // Letting go closes the stroke; the next drag starts a new one.
    wand->OnEndDragAction.Add(this, [this] { lipPaint->EndDraw(); });
    // There is no right amount of gloss: only the button ends this rub.
    auto finish = [wand, canvas = lipPaint] {
        // The rub callback below never returns true, so taking the canvas away from the wand's
        // listener is what lets RubUntil finish. The canvas must not be destroyed with it: its
        // particles are played afterwards, and the gloss stays on the slime until the kneading
        // hides it.
        wand->Require<Listener>()->RemoveSpecifiedTarget(canvas, /*destroy=*/false);
        wand->setTouchEnable(false);
    };
    // Counts down only in the rub callback, so it measures time spent painting on the lips. Time
    // in which the wand rests or is dragged elsewhere does not bring the button closer.
    float timeLeft = glossTime;
    co_await RubUntil(wand, lipPaint, [&] {
        PaintGloss();
        timeLeft -= world().deltaTime();
        if (timeLeft < 0) overlay().ShowNextStepBtn(finish);
        return false;
    });
    co_await SlideOut(wand);

    lipPaint->object().GetInChildren<ParticleSystem>()->Play();
    Effect("UI/shiny");
    Award();
    co_await Seconds(1);
}

void MakeSlimeStep2::PaintGloss() {
    // The painter takes screen coordinates while the probe's position is in the world, hence the
    // way through the main camera.
    lipPaint->Drawing(Camera::Main(world())->WorldToScreen(toolGlitterLip->probePosition()));
}

Routine MakeSlimeStep2::AddBlusher() {
    Voice("clickOpenCheekVo");
    co_await SlideIn(cheek);
    co_await Tap(cheek);
    Voice("openCheekVo");
    cheek->Find<DisplayObjects>("lid")->ChangeDisplayWithIndex(1);
    auto crumbs = cheek->Find<SpriteRenderer>("cheek_drop");
    co_await HammerBlusher(crumbs);

    co_await Tap(cheek, {.to = {0.5f, 2}});
    Ref<Slot> slot = GetSlot("11cheek");
    Ref<Object> picture = slot->currentDisplay();
    // Three tweens of equal length run together, so awaiting the last one covers them all. The box
    // stops 2 units above the slot's picture, which lets the crumbs drop down onto it.
    tween::Scale(cheek, {0.8f, 0.8f, 1}, 0.5f);
    tween::MoveX(cheek, picture->position().x, 0.5f);
    co_await tween::MoveY(cheek, picture->position().y + 2, 0.5f);
    co_await JumpOnto(crumbs, picture, {.seconds = 0.7f, .scale = 0.3f});
    Reveal(slot);
    // The slot now shows the blusher, so the crumbs in the box are made invisible before the box
    // leaves; otherwise they would be seen twice.
    crumbs->setColor(Color::clear);
    Sparkle(picture);
    Award();
    co_await SlideOut(cheek);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep2::HammerBlusher(Ref<SpriteRenderer> crumbs) {
    co_await SlideIn(toolHammer);
    auto swing = toolHammer->object().GetInChildren<SkeletonAnimation>();
    // The hammering loops for as long as the tool is held and goes back to the standby pose on
    // release, whether or not the blusher is being hit.
    toolHammer->OnBeginDragAction.Add(this, [swing] { SkeletalAnimExtensions::PlayAnimation(swing, "2work", true); });
    toolHammer->OnEndDragAction.Add(this, [swing] { SkeletalAnimExtensions::PlayAnimation(swing, "1standby", false); });

    auto splash = cheek->Find<ParticleSystem>("splashPar");
    ShowProgress(toolHammer->name());
    co_await RubUntil(toolHammer, cheek, [&] {
        // The crumbs' opacity is also the measure of progress: it fills the bar, and the rub ends
        // once it passes 1.
        crumbs->setAlpha(crumbs->alpha() + rubRate());
        // The callback runs again and again during the rub. Waiting for the last burst to end
        // keeps the shakes from piling up on each other.
        if (!splash->isPlaying()) {
            splash->Play();
            tween::ShakePosition(cheek, {0, -0.2f, 0}, 0.7f);
        }
        SetProgress(toolHammer->name(), crumbs->alpha());
        return crumbs->alpha() > 1;
    });
    // The solid blusher disappears, leaving only the crumbs in the box.
    Fade(cheek->Find<SpriteRenderer>("cheek"), 0, 0.2f);
    Award();
    co_await SlideOut(toolHammer);
}

Routine MakeSlimeStep2::AddLipGel() {
    Voice("addLipgelVo");
    co_await SlideIn(toolGel);
    auto lid = toolGel->Find<DisplayObjects>("lid");
    co_await FlipLid(lid, {.voice = "openLiggelLidVo", .sound = "openLipgelLid"});
    co_await MoveBy(lid, {0.5f, 0.5f}, 0.5f);
    co_await SlideOut(lid);
    // The shovel has to be in place before the squeezing, because the gel is dragged onto the drop
    // that belongs to it.
    co_await SlideIn(toolShovel);

    auto dab = toolShovel->Find<SpriteRenderer>("drop");
    Voice("squeezeGelVo");
    co_await DragOnto(toolGel, dab);
    WorkSoundOnce(toolGel);
    co_await Pose(toolGel, {.at = {0.806f, -1.586f}}, 0.3f);
    Punch(toolGel);
    // Growing and fading in take the same half second, so only the fade is awaited.
    Grow(dab, 0.5f).SetEase(Ease::OutBack);
    co_await Fade(dab, 1, 0.5f);
    Sparkle(dab);
    co_await SlideOut(toolGel);

    Ref<Slot> slot = GetSlot("13gel");
    co_await DragOntoMarker(toolShovel, TargetOf(slot));
    co_await Pose(toolShovel, {.at = {-1.64f, 2.9f}, .angle = 60}, 0.3f);
    co_await Tap(toolShovel);
    WorkSoundOnce(toolShovel);
    co_await JumpOnto(dab, TargetOf(slot), {.scale = 0.7f});
    // The dab gives way to the slot's picture within the same 0.2 seconds, so the gel seems to
    // stay where it landed.
    Fade(dab, 0, 0.2f);
    co_await Fade(slot, 1, 0.2f);
    Sparkle(dab);
    Award();
    co_await SlideOut(toolShovel);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep2::AddPearlGel() {
    toolLustre->SetActive(true);
    Voice("addPearlGelVo");
    co_await SlideIn(lustre);
    co_await Tap(toolLustre);
    Sound("liftPearlGel");
    // Taken out of the jar's hierarchy before the jar slides away, as with the wand of the lip
    // gloss.
    toolLustre->object().SetParent(tools);
    co_await Rise(toolLustre, 1, 0.5f);
    co_await SlideOut(lustre);

    // Both slots are handed over in one call, so a single award follows when the wait for the two
    // of them is over.
    co_await gaming().WaitSpriteDragHoverToolHoverInSlotTargets(toolLustre, TargetsOf("16lustre_", 2), /*speedScale=*/1,
                                                                /*newParticle=*/true);
    Award();
    co_await SlideOut(toolLustre);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level1
