// The closed bottle is shaken, and set in the sun.
#include "levels/level1/make_slime_step1.h"
#include "levels/level_page_manager.h"

namespace quillabo::Level1 {
namespace {

constexpr int shakesEachWay = 2;
// Each shake adds 1.0f / 2 = 0.5 to the alpha of a mix layer, so the last one completes it. If the
// number of shakes changes, the share follows. The 1.0f matters, as an integer division would give
// 0.
constexpr float arrowTime = 0.5f, shakeTime = 1, mixPerShake = 1.0f / shakesEachWay;
/// Half the length of the hand's sweep.
constexpr float reach = 0.7f;

struct Swing {
    float by, seconds;
};
// Relative moves that must add up to zero, or the bottle would drift with each shake: -0.3 + 0.6 -
// 0.6 + 0.6 - 0.3 = 0. Together they take 0.9 seconds, just under `shakeTime`.
constexpr Swing sidewaysShake[] = {{-0.3f, 0.1f}, {0.6f, 0.3f}, {-0.6f, 0.1f}, {0.6f, 0.3f}, {-0.3f, 0.1f}};

// The values are display indices of `bgs`, so the order counts. The garden is index 1, while its
// sun and light are looked up under "2".
enum Background { room, garden };
/// In the world.
constexpr Vec2 window{1.5f, 2};
constexpr float sizeAtWindow = 0.7f;
// A local position, unlike `window`.
constexpr Vec3 picnicCloth{-0.86f, -0.63f, 0};
/// For moves that the cover hides.
constexpr float unseenTime = 0.1f;

constexpr int blinks = 4;
constexpr float blinkTime = 1;

}  // namespace

// The lid is brought back and screwed on first, and both kinds of shake follow with the bottle
// closed.
Routine MakeSlimeStep1::ShakeBottle() {
    Voice("clickCloseLidVo");
    co_await SlideIn(toolBottle->lid);
    co_await RotateCloseLid(toolBottle->lid);
    co_await Punch(toolBottle);
    co_await Seconds(0.5f);

    co_await ShakeSideways();
    co_await ShakeUpAndDown();

    toolBottle->Find<ParticleSystem>("donePar")->Play();
    Effect("UI/shiny");
    LongAward(1);
    co_await Hop(toolBottle);
    co_await Seconds(1);
}

Routine MakeSlimeStep1::ShakeSideways() {
    Voice("willShakeBottle1Vo");
    co_await tween::Scale(arrows2, 1.0f, arrowTime);
    for (int shake = 0; shake < shakesEachWay; ++shake) {
        co_await Swipe(arrows2, {.from = {-reach, 0}, .to = {reach, 0}});
        Sound("shakeBottle");
        // Not awaited, so the mix appears during the shake. It is relative, and so builds on what
        // the previous shake left.
        Fade(toolBottle->bottle_mix_1, mixPerShake, shakeTime).Relative();
        for (Swing swing : sidewaysShake) co_await tween::LocalMoveX(toolBottle, swing.by, swing.seconds).Relative();
    }
    co_await tween::Scale(arrows2, 0.0f, arrowTime);
}

Routine MakeSlimeStep1::ShakeUpAndDown() {
    co_await tween::Scale(arrows1, 1.0f, arrowTime);
    Voice("willShakeBottle2Vo");
    for (int shake = 0; shake < shakesEachWay; ++shake) {
        co_await Swipe(arrows1, {.from = {0, -reach}, .to = {0, reach}});
        Sound("shakeBottle");
        Fade(toolBottle->bottle_mix_2, mixPerShake, shakeTime).Relative();
        co_await tween::LocalJump(toolBottle, Vec3(0), {.power = 1, .count = 3}, shakeTime);
    }
    co_await tween::Scale(arrows1, 0.0f, arrowTime);
}

Routine MakeSlimeStep1::SunBottle() {
    // Read before the bottle is carried off, as the way back needs the old place.
    const Vec3 placeOnDesk = toolBottle->position();
    co_await CarryOutside();

    auto sun = gaming().bgs->Find("2/sun");
    co_await SlideIn(sun);
    page().ResetAwardCount();
    Voice("willClickSunVo");
    // Two taps of 0.5 fill the first slime layer, and the third fills the second layer in one go.
    co_await Shine(sun, toolBottle->bottle_slime_1, 0.5f);
    co_await Shine(sun, toolBottle->bottle_slime_1, 0.5f);
    co_await Shine(sun, toolBottle->bottle_slime_2, 1);

    Sparkle(toolBottle);
    LongAward(4);
    co_await Punch(toolBottle);
    co_await Seconds(0.5f);

    co_await CarryBack(placeOnDesk);
    Voice("clickOpenLidVo");
    co_await RotatePopupLid(toolBottle->lid);
}

Routine MakeSlimeStep1::CarryOutside() {
    Voice("willSunBottleVo");
    // The sweep is given relative to the bottle: from (0.5, -1) to the window at (1.5, 2) it is
    // (1, 3).
    co_await Swipe(toolBottle, {.to = window - Vec2(toolBottle->position())});
    // Runs beside the scaling, which takes the same second, so awaiting that one covers both. The
    // bottle keeps its own z.
    tween::Move(toolBottle, {window, toolBottle->position().z}, 1);
    co_await tween::Scale(toolBottle, sizeAtWindow, 1);

    co_await CrossFade([this] {
        gaming().bgs->ChangeDisplayWithIndex(garden);
        desk->SetActive(false);
        tween::LocalMove(toolBottle, picnicCloth, unseenTime);
        tween::Scale(toolBottle, 1.0f, unseenTime);
        // Switched off under the cover, so that it can make a fresh entrance with the SlideIn
        // below.
        toolBottle->SetActive(false);
    });
    co_await SlideIn(toolBottle);
}

/// One tap on the sun, which adds `gain` to the alpha of `layer`.
Routine MakeSlimeStep1::Shine(Ref<Object> sun, Ref<SpriteRenderer> layer, float gain) {
    co_await Tap(sun);
    Hop(toolBottle);
    Punch(sun);
    Sound("clickSun");
    Sound("sunStar");
    toolBottle->sunStar->Play();
    Fade(layer, gain, 0.5f).Relative();
    // One full turn in 4 * 1 = 4 seconds, the length of the blinking below, so the sun comes to
    // rest with the last blink. Being relative, it turns again at the next tap.
    tween::LocalRotate(sun, 360.0f, blinks * blinkTime).Relative();

    auto light = gaming().bgs->Find<SpriteRenderer>("2/light");
    for (int blink = 0; blink < blinks; ++blink) {
        co_await Fade(light, 1, blinkTime / 2);
        co_await Fade(light, 0, blinkTime / 2);
    }
    Punch(toolBottle);
}

Routine MakeSlimeStep1::CarryBack(Vec3 place) {
    co_await CrossFade([&] {
        const ToolBottle& b = *toolBottle;
        // Wipes the ingredients and the mix out of sight. The two slime layers are left out, since
        // the popping lid and the pouring still need them.
        for (auto layer :
             {b.bottle_mix_1, b.bottle_mix_2, b.bottle_soda, b.bottle_water, b.bottle_salt, b.bottle_shampoo})
            layer->setColor(Color::clear);
        // A move in the world, to match the position that SunBottle noted. The scale is already
        // back at 1 from the way out.
        tween::Move(toolBottle, place, unseenTime);
        gaming().bgs->ChangeDisplayWithIndex(room);
        desk->SetActive(true);
        toolBottle->SetActive(false);
    });
    co_await SlideIn(toolBottle);
}

}  // namespace quillabo::Level1
