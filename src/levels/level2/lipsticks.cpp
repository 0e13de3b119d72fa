// Two lipsticks are opened, twisted out, poked into the slime and twisted off.
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {
namespace {

constexpr Sweep twistHint{.from = {-0.3f, 0}, .to = {0.3f, 0}, .seconds = 1};
constexpr int twistFrames = 8;
constexpr float tipLength = 0.8f;

Ref<DisplayObjects> HeadOf(Ref<Object> lipstick) {
    return lipstick->Child(0)->Require<DisplayObjects>();
}

}  // namespace

// Both lipsticks finish a stage before either starts the next, so one spoken line serves the pair.
// Later stages build on earlier ones: TwistOut shows the tip that PokeIn leaves in the slime.
Routine MakeSlimeStep1::AddLipstick() {
    const std::array lipsticks{toolLipstick1, toolLipstick2};
    co_await SlideIn(toolLipstick1);
    Voice("addLipstickVo");
    co_await SlideIn(toolLipstick2);

    Voice("openLipstickVo");
    for (auto lipstick : lipsticks) {
        co_await Tap(lipstick->Find("lid"));
        co_await LiftOff(lipstick->Find("lid"));
        Sound("openLipstickLid");
    }
    Award();

    Voice("rotateLipstickVo");
    for (auto lipstick : lipsticks) co_await TwistOut(lipstick);
    Voice("addLipstickToSlimeVo");
    for (auto lipstick : lipsticks) co_await PokeIn(lipstick);
    Voice("rotateLipstickVo");
    for (auto lipstick : lipsticks) co_await TwistOff(lipstick);
    Award();
    co_await Seconds(1);
}

Routine MakeSlimeStep1::TwistOut(Ref<SpriteDrag> lipstick) {
    auto tip = lipstick->Find<SpriteRenderer>("drop");
    // Sunk by tipLength before it is made visible, so that the rise during the twist brings it
    // back to where it was placed.
    tip->object().setLocalPosition(tip->object().localPosition() - Vec3(0, tipLength, 0));
    tip->setColor(Color::white);
    co_await Tap(HeadOf(lipstick), twistHint);

    // Child 1 counts as a cap only if it has display frames; otherwise it is left as it is.
    if (auto cap = lipstick->object().Child(1)->Get<DisplayObjects>()) cap->SetActive(false);
    Sound("rotateLipstick");
    Rise(tip, tipLength, 1);
    co_await Twist(HeadOf(lipstick), 0, twistFrames);
    co_await Seconds(0.2f);
    Sparkle(tip);
}

Routine MakeSlimeStep1::PokeIn(Ref<SpriteDrag> lipstick) {
    Ref<Slot> slot = SlotFor("1lipstick_", lipstick);
    auto tip = lipstick->Find<SpriteRenderer>("drop");
    lipstick->dragChangeRotate = 180;
    co_await DragOnto(lipstick, slimeBoxTarget);
    // The move below is worked out from where the tip is now, so anything still moving the
    // lipstick has to finish first.
    co_await Until([&] { return !tween::IsTweening(lipstick->object()); });

    lipstick->object().setLocalPosition(lipstick->object().localPosition() + Vec3(0, 0, 1));
    WorkSoundOnce(lipstick);
    // The distance is measured from the tip, not from the lipstick's own origin, so it is the tip
    // that lands on the slot.
    co_await MoveBy(lipstick, slot->currentDisplay()->position() - tip->position(), 0.3f);
    Reveal(slot);
    // The slot's picture takes over from the tip. Only the tip turns invisible, as the body is
    // still needed for TwistOff.
    tip->setColor(Color::clear);
}

Routine MakeSlimeStep1::TwistOff(Ref<SpriteDrag> lipstick) {
    co_await Tap(HeadOf(lipstick), twistHint);
    Sound("rotateLipstick");
    Rise(lipstick, 0.2f, 0.5f);
    co_await Twist(HeadOf(lipstick), 0, twistFrames);
    co_await Seconds(0.2f);

    co_await Rise(lipstick, 3, 0.5f);
    Sparkle(SlotFor("1lipstick_", lipstick)->currentDisplay());
    co_await SlideOut(lipstick);
}

}  // namespace quillabo::Level2
