// Two palettes: a rainbow that the child puts together and rubs off, and four colours that are poked loose.
#include "levels/level3/make_slime_step2.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/steps/common.h"

namespace quillabo::Level3 {

Routine MakeSlimeStep2::AddUnicornEyeshadow() {
    Ref<Object> palette = unicornEyeshadow->Find("rainbowParent");
    auto mask = unicornEyeshadow->Find<SpriteRenderer>("mask");
    palette->setLocalScale({0.5f, 0.5f, 1});
    co_await SlideIn(unicornEyeshadow);
    Fade(mask, 0.5f, 0.5f);
    co_await OpenLid(palette->Find("lid"), {.voice = "clickOpenEyeshadowLidVo", .sound = "openEyeshadowLid"});
    co_await tween::Scale(palette, 1.0f, 0.5f);
    co_await AssembleRainbow(palette);

    Voice("gotRainbowEyeshadowVo");
    palette->Find<SpriteRenderer>("full")->setColor(Color::clear);
    Fade(mask, 0, 0.5f);
    MoveTo(palette, {-1.3f, 1.848f}, 0.5f);
    co_await tween::Scale(palette, {0.42f, 0.42f, 1}, 0.5f);
    co_await SlideIn(toolPoke);
    co_await RubRainbowOff(palette);

    co_await Seconds(1.5f);
    Award();
    Sparkle(GetSlot("3shadow_3")->currentDisplay());
    co_await SlideOut(toolPoke);
    co_await SlideOut(unicornEyeshadow);
}

Routine MakeSlimeStep2::AssembleRainbow(Ref<Object> palette) {
    auto guide = palette->Find<SpriteRenderer>("rainbow");
    Effect("magic_rainbow1");
    co_await Fade(guide, 1, 0.7f);

    const auto listeners = palette->GetAllInChildren<Listener>();
    Props pans(listeners.begin(), listeners.end()), spots;
    for (Ref<Object> pan : pans)
        spots.push_back(TargetOf(palette->Find(fmt::format("colors/color{}", pan->siblingIndex() + 1))));
    RoutineHandle placing =
        Run(Together(pans, [&](Ref<Object> pan) { return PlacePan(pan, spots[pan->siblingIndex()], pans); }));
    Effect("87_1");
    HintAtPan(pans);
    for (Ref<Object> spot : spots) {
        spot->Require<SpriteRenderer>()->setColor(Color::white);
        co_await Punch(spot, 0.2f);
    }
    co_await placing;

    co_await Fade(guide, 0, 0.5f);
    co_await Punch(palette);
}

void MakeSlimeStep2::HintAtPan(const Props& pans) {
    auto waiting = std::ranges::find_if(pans, [](Ref<Object> pan) {
        auto drag = pan->Require<SpriteDrag>();
        return drag->canDrag() && !drag->isDragging();
    });
    if (waiting != pans.end() && !overlay().dragHint())
        Hint(*waiting, (*waiting)->Require<Listener>()->specifiedTargets.front());
}

Routine MakeSlimeStep2::PlacePan(Ref<Object> pan, Ref<Object> spot, Props& pans) {
    Ref<Object> band = spot->parent();
    pan->Require<SpriteRenderer>()->setColor(Color::white);
    ScopedListener home = pan->Require<SpriteDrag>()->OnTweenBackAction.Add(this, [&] { HintAtPan(pans); });
    co_await Receive(pan, spot);

    Effect("magic_link");
    MoveOnto(pan, spot, 0.2f);
    tween::Scale(pan, 0.0f, 0.5f);
    auto sparkles = band->Find<ParticleSystem>("par");
    sparkles->Clear();
    sparkles->Play();
    sparkles->Simulate(0.02f);
    Effect("magic_rainbow", 0.5f);
    co_await Punch(spot, 0.3f);

    Common::ScaleOut(spot);
    co_await Fade(band->Require<SpriteRenderer>(), 1, 3).SetDelay(2);
    std::erase(pans, pan);
    pan->SetActive(false);
    Sparkle(spot);
    if (pans.size() == 4 || pans.empty()) Award();
    HintAtPan(pans);
}

// The bands come off one by one, each into its own slot.
Routine MakeSlimeStep2::RubRainbowOff(Ref<Object> palette) {
    Ref<Object> colors = palette->Find("colors");
    const int colorCount = colors->childCount();
    float progress = 0;
    int gone = 0;
    ShowProgress(toolPoke->name());
    co_await RubUntil(toolPoke, colors, [&] {
        progress += 2 * rubRate();
        SetProgress(toolPoke->name(), progress / static_cast<float>(colorCount) - 0.01f);
        if (progress <= static_cast<float>(gone + 1)) return false;

        tween::Scale(colors->Child(gone), 0.0f, 3);
        tween::LocalRotate(palette, 20.0f, 0.5f);
        palette->Find("pars")->Child(gone)->Require<ParticleSystem>()->Play();
        Ref<Slot> slot = GetSlot("3shadow_", ++gone);
        Fade(slot, 1, 0.3f).SetDelay(0.1f);
        Grow(slot->currentDisplay(), 1).SetDelay(0.1f);
        return gone == colorCount;
    });
    colors->Destroy();
    HideProgress();
}

Routine MakeSlimeStep2::Add4ColorEyeshadow() {
    Voice("add4ColorEyeshadowVo");
    co_await SlideIn(eyeshadow);
    co_await FlipLid(eyeshadow->Find<DisplayObjects>("lid"),
                     {.voice = "clickOpen4ColorEyeshadowLidVo", .sound = "open4ColorEyeshadowLid"});
    toolPoke->object().setLocalPosition(toolPoke->object().localPosition() * Vec3(-1, 1, 1));
    co_await SlideIn(toolPoke);

    for (Ref<Object> color : eyeshadow->Find("colors")->ChildList()) {
        co_await PokeColor(color);
        co_await PourColor(color);
    }
    Sparkle(GetSlot("13eye_shadow_4")->currentDisplay());
    co_await SlideOut(toolPoke);
    co_await SlideOut(eyeshadow);
}

Routine MakeSlimeStep2::PokeColor(Ref<Object> color) {
    constexpr int wiggles = 6;
    auto poked = color->Child(0)->Require<SpriteRenderer>();
    co_await DragOnto(toolPoke, eyeshadow->Find("target"));
    co_await MoveBy(toolPoke, poked->position() - toolPoke->probePosition(), 0.3f);

    Fade(poked, 1, 0.4f);
    Fade(color->Require<SpriteRenderer>(), 0, 0.4f);
    Sound("pokeOn4ColorEyeshadow");
    co_await tween::LocalRotate(toolPoke, 4.0f, 0.1f).SetLoops(2 * wiggles, Loop::Yoyo);
    toolPoke->EndDragAndBackPosition();
}

Routine MakeSlimeStep2::PourColor(Ref<Object> color) {
    constexpr Vec2 above(0, 1.4f);
    const WorkPose rest{.at = eyeshadow->localPosition()};
    Ref<Slot> slot = SlotFor("13eye_shadow_", color);
    auto dropPar = color->Find<ParticleSystem>("dropPar");
    co_await Pose(eyeshadow, {.at = rest.at + Vec2(slot->currentDisplay()->position() - dropPar->position()) + above,
                              .angle = 10});

    Fade(color->Child(0)->Require<SpriteRenderer>(), 0, 0.4f);
    dropPar->Play();
    Sound("drop4ColorEyeshadow");
    Grow(slot->currentDisplay(), pourTime());
    co_await Fade(slot, 1, pourTime());
    dropPar->Stop();
    if (color->siblingIndex() % 2 == 0) Award();
    co_await Pose(eyeshadow, rest);
}

}  // namespace quillabo::Level3
