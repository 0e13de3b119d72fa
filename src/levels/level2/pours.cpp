// What runs or trickles in: egg slime, glitter, latex and balls of eyeshadow.
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {

Routine MakeSlimeStep1::AddEggs() {
    const std::array eggs{toolEgg1, toolEgg2};
    Voice("addEggSlimeVo");
    for (auto egg : eggs) co_await SlideIn(egg);
    Voice("openEggSlimeLidVo");
    for (auto egg : eggs) co_await OpenLid(egg->Find("lid"), {.sound = "popOnce"});
    Award();
    for (auto egg : eggs) co_await TipEgg(egg);
    Award();
    co_await Seconds(1);
}

Routine MakeSlimeStep1::TipEgg(Ref<Object> egg) {
    const float x = egg->position().x;
    co_await Tap(egg, {.to = {-x, 0}, .seconds = 1});
    co_await tween::LocalRotate(egg, x > 0 ? 90.0f : -90.0f, 0.5f);

    Ref<Slot> slot = SlotFor("6egg_", egg);
    Ref<Object> blob = slot->currentDisplay();
    auto stream = egg->GetInChildren<ParticleSystem>();
    if (stream) stream->Play();
    Sound("pourEggSlime");
    blob->setLocalScale(Vec3(0));
    tween::Scale(blob, 0.8f, pourTime());
    Fade(slot, 1, pourTime());
    co_await Drain(egg->Find<SpriteRenderer>("pour"), pourTime());
    if (stream) stream->Stop();

    Upright(egg, 0.5f).OnComplete([egg] { SlideOut(egg); });
    Sparkle(blob);
    co_await Punch(blob);
}

Routine MakeSlimeStep1::AddGlitter() {
    Ref<Object> lid = toolGlitter->Find("lid");
    Ref<Slot> slot = GetSlot("7glitter");
    Voice("addGlitterVo");
    co_await SlideIn(toolGlitter);
    Voice("openGlitterLidVo");
    co_await Tap(lid);
    Sound("openGlitterLid");
    co_await Rise(lid, 0.5f, 0.5f);
    SlideOut(lid);
    co_await NextFrame();

    Voice("pourGlitterToSlimeBoxVo");
    co_await DragOnto(toolGlitter, slimeBoxTarget);
    co_await Pose(toolGlitter, {.at = {-0.61f, 1.99f}, .angle = 52});
    co_await Pour(toolGlitter, slot, {.grow = true});
    Sparkle(slot->currentDisplay());
    co_await Upright(toolGlitter, 0.5f);
    Award();
    co_await SlideOut(toolGlitter);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::AddLatex() {
    constexpr int squeezes = 2;
    Ref<Slot> slot = GetSlot("13latex");
    Ref<Object> puddle = slot->currentDisplay();
    Voice("addLatexVo");
    co_await SlideIn(toolLatex);
    co_await OpenLid(toolLatex->Find("lid"), {.voice = "openLatexLidVo", .sound = "openLatexLid"});
    co_await DragOnto(toolLatex, slimeBoxTarget);
    co_await Pose(toolLatex, {.at = {-0.34f, 0.23f}, .angle = 125});

    puddle->setLocalScale(Vec3(0));
    Voice("pourLatexVo");
    for (int i = 0; i < squeezes; ++i) {
        co_await Tap(toolLatex);
        Fade(slot, 1, 0.2f);
        co_await WorkDuring(toolLatex, tween::Scale(puddle, 1.0f / squeezes, 1).Relative());
    }

    Sparkle(puddle);
    Award();
    Rise(toolLatex, 2, 0.2f);
    Upright(toolLatex, 0.2f);
    co_await NextFrame();
    co_await SlideOut(toolLatex);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::AddBallEyeshadow() {
    Voice("addBallEyeshadowVo");
    co_await SlideIn(ballBox);
    co_await FlipLid(ballBox->Find<DisplayObjects>("lid"),
                     {.voice = "openBallEyeshadowLidVo", .sound = "openBallEyeshadowLid"});
    co_await Seconds(0.2f);
    co_await tween::LocalMoveX(ballBox, -1.63f, 0.5f);
    for (Ref<Object> ball : ballBox->Find("balls")->ChildList()) co_await BurstBall(ball);
    Sparkle(GetSlot("15ball_3")->currentDisplay());
    co_await SlideOut(ballBox);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::BurstBall(Ref<Object> ball) {
    const int index = ball->siblingIndex();
    Ref<Slot> slot = SlotFor("15ball_", ball);
    if (index == 0) Voice("moveEyeshadowBallOutsideVo");
    co_await Tap(ball, {.to = {0.5f, 0}, .seconds = 1});

    Sound("hopOnce");
    Vec3 overSlot = ball->position() - Vec3(0, 0.2f, 0.2f);
    overSlot.x = slot->currentDisplay()->position().x;
    tween::Scale(ball, 1.5f, 0.5f);
    co_await tween::Jump(ball, overSlot, {}, 0.5f);
    if (index == 0) Voice("clickBallEyeshadowVo");
    co_await Tap(ball);

    Sound("clickBallEyeshadow");
    ball->Require<SpriteRenderer>()->setColor(Color::clear);
    auto hitBall = ballBox->Find<ParticleSystem>("hitBall");
    hitBall->object().setPosition(ball->position());
    hitBall->Play();

    auto powder = ball->GetInChildren<ParticleSystem>();
    if (powder) powder->Play();
    Sound("pourBallEyeshadow");
    Grow(slot->currentDisplay(), pourTime() / 2);
    co_await Fade(slot, 1, pourTime() / 2);
    if (powder) powder->Stop();
    if (index % 2 == 0) Award();
}

}  // namespace quillabo::Level2
