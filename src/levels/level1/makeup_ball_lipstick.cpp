// The ball lipstick is taken to the garden, coloured with three flowers, and a piece of it is cut off for the slime.
#include "core/util/skeletal_anim_extensions.h"
#include "levels/level1/make_slime_step2.h"

namespace quillabo::Level1 {
namespace {

// Sets both the number of blossoms kept and the progress step, so each pick fills a third of the
// bar.
constexpr int picks = 3;
constexpr float rowSpacing = 1.7f, rowHeight = 3.05f, rowDepth = -0.5f;
/// From the lipstick up to the flower that is about to shed its petals.
constexpr Vec2 gatheringHeight{0, 2.5f};
// Picking is done by tapping, without a tool whose name could serve as the key for the progress
// bar.
const std::string pickingKey = "pickFlower";

// Flower and leaf are separate slots of the skeleton and have to be switched together. Display
// index 0 shows a slot's first picture, -1 shows none.
void ShowBlossom(Ref<SkeletonAnimation> plant, bool shown) {
    for (const char* slot : {"flower_1", "leaf_1"})
        SkeletalAnimExtensions::ChangeSlotDisplay(plant, slot, shown ? 0 : -1);
}

}  // namespace

Routine MakeSlimeStep2::AddBallLipstick() {
    Ref<Object> ball = lippie, lid = ball->Find("lid");
    Voice("addLippieVo");
    co_await SlideIn(ball);
    co_await Tap(ball);
    Sound("openLippie");
    Voice("openLippieVo");
    co_await tween::LocalMoveY(lid, 0.5f, 0.5f);
    co_await SlideOut(lid);
    co_await tween::Scale(ball, 1.5f, 1);
    co_await tween::Scale(ball, 1.0f, 0.5f);

    // Remembered before the ball is moved to the garden, because the second CrossFade needs it to
    // put the ball back on the table.
    const Vec3 placeOnTable = ball->position();
    co_await CrossFade([&] {
        flowerView->SetActive(true);
        ball->SetActive(false);
        // The ball is moved while it is hidden, so the change of place is not seen. It comes back
        // into view with the SlideIn after the picking.
        ball->setPosition(flowerView->Find("lippiePlace")->position());
        Advert();
    });

    ShowProgress(pickingKey);
    Voice("pickPinkFlowerVo");
    Ref<Object> pinkFlower = flowerView->Find("flower1");
    std::array<Ref<Object>, picks> blossoms;
    // The same plant is tapped three times. Each tap clones it, and the clone becomes the picked
    // blossom while the plant stays where it is for the next tap.
    for (int pick = 0; Ref<Object> & blossom : blossoms) {
        co_await Tap(pinkFlower);
        blossom = pinkFlower->Clone(flowerView);
        co_await PickFlower(pick++, blossom);
    }
    co_await Seconds(0.5f);

    flower->timeScale = 0;
    co_await SlideIn(ball);
    pinkFlower->Find("star")->SetActive(false);
    auto petals = ball->Find<SpriteRenderer>("stir/9lippie_petal");
    for (Ref<Object> blossom : blossoms) {
        co_await DropPetals(blossom, petals);
        if (blossom == blossoms[1]) Award();
    }
    Sparkle(petals);

    // The order of this list matters: StirLippie blends each layer into the next, and the last
    // one, which is left visible, is the piece that CutLippie sends to the slime.
    auto layers = ball->Find("stir")->GetAllInChildren<SpriteRenderer>();
    co_await StirLippie(layers);
    SlideOut(toolLippieStick);
    co_await CrossFade([&] {
        flowerView->SetActive(false);
        ball->setPosition(placeOnTable);
    });
    co_await CutLippie(layers.back());
}

Routine MakeSlimeStep2::PickFlower(int pick, Ref<Object> blossom) {
    Sound("pickPinkFlower");
    SetProgress(pickingKey, static_cast<float>(pick + 1) / picks);
    // Until it is picked, the blossom that is seen is the plant's own.
    blossom->Find("flower")->SetActive(true);
    ShowBlossom(flower, false);

    // Delay and move end after 1 second. The wait of 1.1 seconds below outlasts them, so this
    // tween is over before LocalMove takes hold of the same blossom.
    tween::Move(blossom, {0, 1, blossom->position().z}, 0.7f).SetDelay(0.3f);
    co_await Punch(blossom);
    Effect("UI/shiny");
    co_await Seconds(1.1f);
    tween::Scale(blossom, 0.5f, 1);
    // Picks 0, 1 and 2 land at x = -1.7, 0 and 1.7, a row centred on the garden view.
    co_await tween::LocalMove(blossom, {rowSpacing * static_cast<float>(pick - 1), rowHeight, rowDepth}, 1);

    // The plant grows a new blossom after the first two picks and stays bare after the third.
    // Awards come at picks 0 and 2; the one for the middle blossom is given later, when its petals
    // have dropped.
    if (pick < picks - 1) ShowBlossom(flower, true);
    if (pick != 1) Award();
}

Routine MakeSlimeStep2::DropPetals(Ref<Object> blossom, Ref<SpriteRenderer> petals) {
    blossom->Find("star")->SetActive(false);
    blossom->SetParent(object());
    tween::Scale(blossom, 1.0f, 0.4f);
    // Only x and y are taken from the lipstick; the blossom keeps its own depth.
    co_await tween::Move(blossom, {Vec2(lippie->position()) + gatheringHeight, blossom->position().z}, 0.4f);

    Voice("clickDropPetalVo");
    co_await Tap(blossom);
    heartSplashPar->Play();
    blossom->Find<ParticleSystem>("dropPetal")->Play();
    Sound("dropPetal");
    // Relative, so the three blossoms add up: 0.33, 0.66, 0.99. It runs alongside the blossom's
    // own fade, which also takes one second and is awaited, so two of these fades never overlap.
    Fade(petals, 0.33f, 1).Relative();
    co_await Fade(blossom->Find<SpriteRenderer>("flower"), 0, 1);
    co_await SlideOut(blossom);
}

Routine MakeSlimeStep2::StirLippie(std::vector<Ref<SpriteRenderer>> layers) {
    tween::Scale(lippie, {1.5f, 1.5f, 1}, 0.5f);
    co_await SlideIn(toolLippieStick);

    Voice("stirLippieVo");
    ShowProgress(toolLippieStick->name());
    // The new layer rises by rate, and once it is past 0.5 the old one falls twice as fast, so
    // both finish together. With a rate of 0.1, the upper half takes five calls, and five times
    // 0.2 clears the old layer. Keeping the old one solid until then stops the background from
    // showing through.
    const float rate = 2 * rubRate();
    size_t layer = 1;
    float total = 0;
    co_await RubUntil(toolLippieStick, lippie, [&] {
        // Has to come first: after the last blend the index equals the size, and the lookup below
        // would run past the end.
        if (layer >= layers.size()) return true;
        Ref<SpriteRenderer> previous = layers[layer - 1], current = layers[layer];
        if (current->alpha() > 0.5f) previous->setAlpha(previous->alpha() - 2 * rate);
        current->setAlpha(current->alpha() + rate);
        if (current->alpha() > 1) ++layer;
        total += rate;
        // A layer that starts out clear adds about 1 to the total. With four layers there are
        // three blends, so a total of 1.5 is half the bar.
        SetProgress(toolLippieStick->name(), total / static_cast<float>(layers.size() - 1));
        return false;
    });
    lippie->Find("9lippie_oil")->SetActive(false);
    Sparkle(lippie);

    Award();
    flowerDrop->Play();
    tween::Scale(lippie, 1.0f, 0.5f);
    co_await Seconds(1.5f);
}

Routine MakeSlimeStep2::CutLippie(Ref<SpriteRenderer> piece) {
    co_await Pose(lippie, {.at = {-1.8f, 0.68f}, .angle = -70}, 0.5f);
    toolKnife->dragOffsetZ = 0;
    co_await SlideIn(toolKnife);
    Voice("cutLippieVo");
    co_await DragOnto(toolKnife, lippie);
    co_await Pose(toolKnife, {.at = {-1.31f, 0.97f}}, 0.3f);
    co_await Seconds(0.2f);

    Ref<Slot> slot = GetSlot("9lippie");
    WorkSoundOnce(toolKnife);
    // The stroke of the knife is not awaited, so the piece flies off while the blade is still
    // moving.
    MoveTo(toolKnife, {-2.47f, 0.33f}, 0.2f);
    co_await JumpOnto(piece, slot->currentDisplay(), {.seconds = 0.7f, .power = 1.5f, .scale = 0.5f, .spin = 360});
    SlideOut(toolKnife);
    // The flying piece fades out as the slot fades in over the same 0.2 seconds, which hides the
    // exchange of one picture for the other.
    Fade(piece, 0, 0.2f);
    co_await Fade(slot, 1, 0.2f);
    Sparkle(slot->currentDisplay());
    Award();
    co_await SlideOut(lippie);
    co_await Seconds(0.5f);
}

}  // namespace quillabo::Level1
