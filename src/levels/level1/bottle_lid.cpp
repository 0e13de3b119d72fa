// The bottle's screw lid: off, on again, and at last pushed off by the slime.
#include "core/util/transform_extensions.h"
#include "levels/level1/make_slime_step1.h"

namespace quillabo::Level1 {
namespace {

constexpr int turns = 3, flipsPerTurn = 7;
/// How far one turn lifts the lid, and how long that takes.
constexpr float threadPitch = 0.1f, turnTime = 0.8f;
constexpr float liftOff = 0.5f;

// The slime in the neck springs up, with the lid on top of it, and sinks back.
constexpr float popTime = 1.5f, poppedLidY = 3.6f, poppedSlimeY = 1.95f, poppedSlimeHeight = 1.546f;
constexpr float sinkTime = 0.5f, sunkSlimeY = 1.348f;

}  // namespace

Routine MakeSlimeStep1::OpenBottle() {
    Voice("makeNoGlueSlimeVo");
    co_await SlideIn(toolBottle);
    co_await RotateOpenLid(toolBottle->lid);
    co_await Punch(toolBottle);
}

Routine MakeSlimeStep1::RotateOpenLid(Ref<DisplayObjects> lid) {
    co_await Screw(lid, threadPitch);
    Sound("openlid");
    co_await LiftOff(lid, liftOff);
    SetLocalPositionYOffset(lid, -liftOff);  // It will come back sitting loosely on the neck.
}

Routine MakeSlimeStep1::RotateCloseLid(Ref<DisplayObjects> lid) {
    arrowRotate->setLocalScale({-1, 1, 1});
    co_await Screw(lid, -threadPitch);
}

Routine MakeSlimeStep1::RotatePopupLid(Ref<DisplayObjects> lid) {
    for (int turn = 0; turn < turns; ++turn) {
        co_await Tap(lid);
        co_await TurnLid(lid, threadPitch);
    }
    co_await Tap(lid);

    auto spring = toolBottle->display->Find("bottle_slime_2");
    toolBottle->display->Find<ParticleSystem>("star")->Play();
    Effect("magic2");
    Sound("openlid");
    Sound("popupSlime");
    tween::LocalMoveY(spring, poppedSlimeY, popTime).SetEase(Ease::OutBounce);
    tween::ScaleY(spring, poppedSlimeHeight, popTime).SetEase(Ease::OutBounce);
    co_await tween::LocalMoveY(lid, poppedLidY, popTime).SetEase(Ease::OutBounce);
    co_await Seconds(0.5f);

    tween::LocalMoveY(spring, sunkSlimeY, sinkTime);
    tween::ScaleY(spring, 0, sinkTime);
    Award();
    co_await SlideOut(lid);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::Screw(Ref<DisplayObjects> lid, float rise) {
    for (int turn = 0; turn < turns; ++turn) {
        arrowRotate->SetActive(true);
        co_await Tap(lid);
        arrowRotate->SetActive(false);
        co_await TurnLid(lid, rise);
    }
}

Routine MakeSlimeStep1::TurnLid(Ref<DisplayObjects> lid, float rise) {
    Sound("rotatelid");
    Rise(lid, rise, turnTime);
    co_await Twist(lid, /*firstFrame=*/1, flipsPerTurn);
}

}  // namespace quillabo::Level1
