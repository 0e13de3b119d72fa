// What goes into the bottle: shampoo, water, salt and soda.
#include "core/util/skeletal_anim_extensions.h"
#include "levels/level1/make_slime_step1.h"

namespace quillabo::Level1 {

// Has a sequence of its own instead of PourIntoBottle, because here a tap starts the pouring and a
// skeletal animation sets its length.
Routine MakeSlimeStep1::AddShampoo() {
    Voice("willAddShampooVo");
    co_await SlideIn(toolShampoo);
    co_await DragOnto(toolShampoo, toolBottle->target);
    co_await Pose(toolShampoo, {.at = {1.36f, 2.65f}, .angle = 64});
    Voice("clickShampooVo");
    co_await Tap(toolShampoo);

    Sound("hit_shampoo");
    WorkOn(toolShampoo);
    // Not awaited: the layer fades in while the animation below plays, and the end of the
    // animation lets the step go on.
    Fade(toolBottle->bottle_shampoo, 1, pourTime());
    co_await Act(toolShampoo->object().GetInChildren<SkeletonAnimation>(Among::All), "2work");
    WorkOff(toolShampoo);
    co_await Punch(toolBottle);

    Award();
    // Not awaited either, so the tool is still turning when it begins to slide out.
    Upright(toolShampoo, 0.3f);
    co_await SlideOut(toolShampoo);
    co_await Seconds(1);
}

Routine MakeSlimeStep1::AddWater() {
    Voice("willAddWaterVo");
    co_await SlideIn(toolWater);
    co_await Seconds(0.5f);
    co_await OpenLid(toolWater->Find("Display/lid"), {.sound = "openlid"});
    // The water's own picture is passed too, so that it drains from the tool while the bottle
    // fills.
    co_await PourIntoBottle(toolWater, {.at = {-1.86f, 2.51f}, .angle = -99}, toolBottle->bottle_water, pourTime(),
                            toolWater->Find<SpriteRenderer>("Display/water"));
}

Routine MakeSlimeStep1::AddSalt() {
    Voice("willAddSaltVo");
    co_await SlideIn(toolSalt);
    co_await FlipLid(toolSalt->Find<DisplayObjects>("Display/lid"),
                     {.voice = "clickSaltLidVo", .sound = "openSaltLid"});
    co_await PourIntoBottle(toolSalt, {.at = {1.15f, 2.65f}, .angle = 64}, toolBottle->bottle_salt, pourTime() / 2);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::AddSoda() {
    Voice("willAddSodaVo");
    co_await SlideIn(toolSoda);
    // Has to finish before the pouring, since it drags the scissors to the packet and changes the
    // packet's picture.
    co_await CutSodaOpen();
    co_await PourIntoBottle(toolSoda, {.at = {-1.32f, 3.04f}, .angle = -73}, toolBottle->bottle_soda, pourTime());
}

// Expects the packet to be in view already, and leaves it open with the cutting line hidden and
// the scissors gone.
Routine MakeSlimeStep1::CutSodaOpen() {
    auto line = toolSoda->Find("Display/line");
    auto blades = toolScissor->object().GetInChildren<SkeletonAnimation>(Among::All);
    co_await SlideIn(toolScissor);
    co_await Grow(line, 0.3f);
    co_await DragOnto(toolScissor, toolSoda->Find("Display/target"));
    co_await Pose(toolScissor, {.at = {-0.32f, -1.15f}, .angle = -15});

    blades->timeScale = 2;
    SkeletalAnimExtensions::PlayAnimation(blades, "2work", true);
    // This move is the cut, and its 3 seconds set how long the scissors work. The blades go back
    // to standby only after it has ended.
    co_await WorkDuring(toolScissor, Pose(toolScissor, {.at = {-1.21f, -0.25f}, .angle = -56}, 3));
    SkeletalAnimExtensions::PlayAnimation(blades, "1standby", false);

    // The picture changes once the cut is complete but while the scissors are still there, so the
    // packet doesn't open ahead of them.
    toolSoda->Find<DisplayObjects>("Display/soda")->displayIndex = 1;
    line->SetActive(false);
    co_await SlideOut(toolScissor);
}

// The tool must be in view and open. On return `layer` is at full alpha, the award is given and
// the tool has slid out.
Routine MakeSlimeStep1::PourIntoBottle(Ref<SpriteDrag> tool, WorkPose pose, Ref<SpriteRenderer> layer, float seconds,
                                       Ref<SpriteRenderer> contents) {
    co_await DragOnto(tool, toolBottle->target);
    // Noted between the drag and the pose: the tool goes back to where it was dropped before it
    // slides out, instead of leaving from its tilted pose.
    const WorkPose arrival{.at = tool->object().localPosition()};
    co_await Pose(tool, pose);

    // Runs beside the fade below for the same time, so the tool is empty when the layer is full.
    // Without `contents` only the layer changes.
    if (contents) Drain(contents, seconds);
    co_await WorkDuring(tool, Fade(layer, 1, seconds));
    co_await Punch(toolBottle);

    Award();
    co_await Pose(tool, arrival);
    co_await SlideOut(tool);
}

}  // namespace quillabo::Level1
