// The slime is squeezed out onto a plate in three pieces, which run together.
#include "levels/level1/make_slime_step1.h"

namespace quillabo::Level1 {
namespace {

constexpr int pieceCount = 3;
constexpr float squeezeTime = 1;
constexpr Vec3 abovePiece{-0.3f, 1.8f, -1}, squeezed{1, 0.8f, 1};

/// What is left in the bottle after each squeeze but the last.
struct Remainder {
    Vec3 at, scale;
};
// Indexed by the piece's number less one: the first squeeze leaves the slime at a height of 0.75,
// the second at 0.45. The last has no entry because it empties the bottle.
constexpr Remainder remainders[pieceCount - 1] = {{{-0.02f, 0.35f, -0.02f}, {0.8f, 0.75f, 1}},
                                                  {{-0.04f, 0.86f, -0.02f}, {0.7f, 0.45f, 1}}};

// Numbered from 1. These names have a 1 after "slime", as in "plate_slime1_2", which the merge
// frames, as in "plate_slime_2", do not.
Ref<SpriteRenderer> Piece(Ref<Object> plate, int number) {
    return plate->Find<SpriteRenderer>(fmt::format("plate_slime1_{}", number));
}

Ref<SpriteRenderer> MergeFrame(Ref<Object> plate, int number) {
    return plate->Find<SpriteRenderer>(fmt::format("plate_slime_{}", number));
}

}  // namespace

Routine MakeSlimeStep1::PourBottle() {
    // Not awaited, so that the bottle turns over while the plate comes in.
    SlideIn(plate);
    tween::MoveZ(toolBottle, -1, 0.1f);
    co_await tween::LocalRotate(toolBottle, 180.0f, 0.5f);
    Voice("pourBottleSlimeVo");
    // The plate is still on its way in, and the bottle must go to where the first piece will be.
    co_await Until([this] { return !tween::IsTweening(plate); });
    for (int piece = 1; piece <= pieceCount; ++piece) co_await SqueezeOut(piece);
    Award();

    co_await Upright(toolBottle, 0.5f);
    // The bottle leaves while the pieces are already merging.
    SlideOut(toolBottle);
    co_await MergePieces();

    plate->Find<ParticleSystem>("star")->Play();
    Effect("magic1");
    Sound("plateSlimeDone");
    co_await Say("gotClearSlimeVo");
    co_await NextStepAndAdvert();
}

// Takes a number from 1 to `pieceCount`. The piece starts at scale zero and grows while the bottle
// is squashed.
Routine MakeSlimeStep1::SqueezeOut(int number) {
    auto piece = Piece(plate, number);
    piece->object().setLocalScale(Vec3(0));
    co_await tween::Move(toolBottle, piece->position() + abovePiece, 0.5f);
    MarkerOn(toolBottle);
    co_await Tap(toolBottle);
    MarkerOff();

    Sound("clickSlimeBottle");
    Sound("pourBottleSlime");
    tween::Scale(toolBottle, squeezed, squeezeTime);
    auto inside = toolBottle->bottle_slime_1;
    // The last squeeze fades out both slime layers, where the earlier ones only shrink and shift
    // the first.
    if (number < pieceCount) {
        tween::LocalMove(inside, remainders[number - 1].at, squeezeTime);
        tween::Scale(inside, remainders[number - 1].scale, squeezeTime);
    } else {
        Fade(inside, 0, squeezeTime);
        Fade(toolBottle->bottle_slime_2, 0, squeezeTime);
    }
    tween::Scale(piece, 1.0f, squeezeTime);
    // Everything started since the tap that lasts `squeezeTime` ends with this fade, so the bottle
    // can spring back next.
    co_await Fade(piece, 1, squeezeTime);

    tween::Scale(toolBottle, 1.0f, 0.2f);
    co_await Punch(piece);
}

Routine MakeSlimeStep1::MergePieces() {
    // Not awaited: the three pieces vanish together during the second in which the first merge
    // frame appears.
    for (int piece = 1; piece <= pieceCount; ++piece) Fade(Piece(plate, piece), 0, 1);
    // One frame after another, 3 seconds in all. The earlier frames stay until the last is fully
    // shown, so the slime doesn't thin out in between.
    for (int frame : {2, 3, 4}) co_await Fade(MergeFrame(plate, frame), 1, 1);
    // Only frame 4 is left on the plate.
    for (int frame : {2, 3}) co_await Fade(MergeFrame(plate, frame), 0, 0.5f);
}

}  // namespace quillabo::Level1
