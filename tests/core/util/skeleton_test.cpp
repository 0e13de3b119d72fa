/*
 * Plays animations on a small skeleton built from XML and judges the result by bone positions,
 * pixel colours and the order of callbacks. The same helpers are tried on a skeleton in the world
 * and on one on a canvas, which treat a callback left behind by an earlier call differently. Other
 * tests cover slot changes, faulty files and a sample scene.
 */
#include "core/util/skeletal_anim_extensions.h"
#include "engine/assets/content.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using namespace SkeletalAnimExtensions;

// Builds a block 200 pixels, or 2 units, across, seen by a camera with a black background, so a
// black pixel means that nothing was drawn there. A second copy stands on a canvas.
class SkeletonTest : public PixelTest {
protected:
    SkeletonTest() {
        SupplyPicture("red.png", Bitmap(200, 200, {255, 0, 0, 255}));
        SupplyPicture("blue.png", Bitmap(200, 200, {0, 0, 255, 255}));
        // The star in the image name is filled in by each look, giving red.png and blue.png. The
        // "cold" skin draws the red look with the blue picture.
        world.Get<Content>().Supply("skeletons/block.xml", R"(
            <Skeleton mix="0.1">
              <Bone name="top" at="0 100" reach="900 100"> <Bone name="jelly" spring="4 0.2"/> </Bone>
              <Bone name="resting" at="0 100" reach="300"/>
              <Slot name="body" image="*.png" looks="red, blue" mesh="2 4"/>
              <Slot name="bare"/>
              <Skin name="cold"> <Slot name="body" image="blue.png" looks="red"/> </Skin>
              <Animation name="pull"> <Bone name="top" y="Linear 0, 200" scale="Linear 1, 0.2 1"/> </Animation>
              <Animation name="flash" length="0.5"> <Slot name="body" show="blue"/> <Bone name="jelly" x="100"/> </Animation>
            </Skeleton>)");
        Load(R"(<Object tag="MainCamera" at="0 0 -10"> <Camera backgroundColor="#000000"/> </Object>
                <Object name="block"> <SkeletonAnimation file="block"/>
                  <Repeat bone="top | jelly"> <Object name="{bone}"> <BoneFollower bone="{bone}"/> </Object> </Repeat>
                </Object>
                <Object name="ui" layer="UI"> <Canvas/> <Object name="block" at="250 -300"> <SkeletonGraphic file="block"/> </Object> </Object>)");
        block = Find<SkeletonAnimation>("block");
    }

    Ref<SkeletonAnimation> block;
    // Each callback adds its mark here, so the string shows which ones ran and in what order.
    std::string heard;
    Callback Hear(char mark) {
        return [this, mark] { heard += mark; };
    }
};

TEST_F(SkeletonTest, ScrubbedPullStretchesAndThinsOnlyWhatTheBoneReaches) {
    auto entry = PlayAnimation(block, "pull", false);
    // Stopping the clock keeps the track at the time set by hand while frames go on.
    block->timeScale = 0;
    entry->trackTime = entry->animationEnd() * 0.5f;
    Step(10);
    // Halfway the bone has risen by 100 of its 200 pixels, from 1 unit to 2. Its scale across is
    // then 0.6, so the block is too narrow near the top to cover x = 0.8, while the lower corner
    // keeps its full width.
    EXPECT_THAT(Find("block/top")->position(), IsAt(0, 2));
    EXPECT_THAT(PixelAt({0, 1.9f}), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt({0.8f, 1.9f}), IsColor("#000000"));
    EXPECT_THAT(PixelAt({0.9f, -0.9f}), IsColor("#ff0000"));
    EXPECT_FALSE(entry->complete);
}

TEST_F(SkeletonTest, SpringOvershootsAndSettles) {
    PlayAnimation(block, "flash", true);
    // The animation moves the bone 100 pixels to x = 1. The spring first carries it past 1.3 and
    // then lets it come to rest at 1.
    StepUntil([&] { return Find("block/jelly")->position().x > 1.3f; }, 1);
    StepSeconds(3);
    EXPECT_THAT(Find("block/jelly")->position(), IsAt(1, 1));
}

TEST_F(SkeletonTest, QueuedAnimationFollowsAfterItsDelayAndSlotsGoBack) {
    auto first = PlayAnimation(block, "flash", false);
    auto second = CrossAnimation(block, "pull", true, 0.25f);
    Step();
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#0000ff"));
    // The first animation lasts 0.5 seconds and the delay adds 0.25, together 45 frames. One was
    // already stepped above, hence the tolerance.
    EXPECT_NEAR(StepUntil([&] { return block->GetCurrent(0) == second; }), 45, 1);
    EXPECT_TRUE(first->complete);
    // The second animation does not touch the slot, so it returns to its red look.
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#ff0000"));
}

TEST_F(SkeletonTest, OnlyTheLatestCallbackIsCalledAndItMayLeaveAnother) {
    PlayAnimation(block, "flash", Hear('a'));
    // Playing without a callback also drops the one waiting from before, so 'a' is not heard
    // although this animation completes.
    PlayAnimation(block, "flash", true);
    StepSeconds(1);
    PlayAnimation(block, "flash", Hear('b'));
    // The callback starts another animation and leaves a new callback while it is itself being
    // called. Clearing the stored callback after the call, not before, would lose 'd'.
    PlayAnimation(block, "flash", [&] {
        heard += 'c';
        PlayAnimation(block, "pull", Hear('d'));
    });
    StepSeconds(3);
    EXPECT_EQ(heard, "cd");
}

TEST_F(SkeletonTest, OnTheCanvasACallbackLastsUntilTheNextCompletion) {
    auto graphic = Find<SkeletonGraphic>("ui/block");
    PlayAnimation(graphic, "flash", Hear('a'));
    // Here the earlier callback stays and is called at the first completion. The loop completes
    // twice in 1.2 seconds, yet 'a' is heard once.
    PlayAnimation(graphic, "flash", true);
    StepSeconds(1.2f);
    EXPECT_THAT(PixelAt({3.4f, -3.9f}), IsColor("#0000ff"));
    PlayAnimation(graphic, "flash", Hear('b'));
    // Index 0 is "pull", the first animation in the file. It takes the place of the one 'b' was
    // left for, and 'b' is not heard then or when "flash" returns.
    PlayAnimation(graphic, 0, true);
    StepSeconds(1.2f);
    PlayAnimation(graphic, "flash", true);
    StepSeconds(1);
    EXPECT_EQ(heard, "a");
    // There are two animations, so index 2 is past the end and gives an empty name.
    EXPECT_EQ(GetAnimationNameByIndex(*graphic, 2), "");
}

TEST_F(SkeletonTest, SlotsChangeByIndexNameSkinPictureAndFade) {
    // Index 1 is the second look, blue. Starting animations afterwards must not undo the choice.
    ChangeSlotDisplay(block, "body", 1);
    PlayAnimation(block, "pull", false);
    PlayAnimation(block, "pull", false);
    Step();
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#0000ff"));
    // An index of -1 hides the slot.
    ChangeSlotDisplay(block, "body", -1);
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#000000"));
    ChangeSlotDisplay(block, "body", "red");
    // The slot still shows its red look, but the skin now supplies the blue picture for it.
    block->skeleton.SetSkin("cold");
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#0000ff"));
    // The new picture fills the block although it is only 4 pixels wide. The fade ends within the
    // ten frames, and green at half strength over black is 008000.
    ChangeSlotDisplay(block, "body", std::make_shared<Texture>(Bitmap(4, 4, {0, 255, 0, 255})));
    DOFade(*block->skeleton.FindSlot("body"), 0.5f, 0.1f);
    Step(10);
    EXPECT_THAT(PixelAt({0.9f, -0.9f}), IsColor("#008000"));

    // An unknown slot name is ignored whatever the index. For a known slot, a look that does not
    // exist is an error, and "bare" has no looks at all.
    ChangeSlotDisplay(block, "no such slot", 9);
    EXPECT_THROW(ChangeSlotDisplay(block, "body", 2), Error);
    EXPECT_THROW(ChangeSlotDisplay(block, "body", "green"), Error);
    EXPECT_THROW(ChangeSlotDisplay(block, "bare", 0), Error);
    EXPECT_THROW(ChangeSlotDisplay(block, "", 0), Error);
}

TEST_F(SkeletonTest, FaultyFilesNameTheirLine) {
    for (std::string fault : {R"(<Slot name="a" bone="nobody"/>)", R"(<Slot name="a" image="red.png" mesh="0"/>)",
                              R"(<Slot name="a" image="red.png" bones="root"/>)", R"(<Bone name="root"/>)",
                              R"(<Animation name="a"> <Bone name="root" wings="1"/> </Animation>)"}) {
        // The opening tag takes the first line, so each fault lies on the second. The name "root"
        // is already taken by a bone that need not be declared.
        world.Get<Content>().Supply("skeletons/bad.xml", "<Skeleton>\n" + fault + "</Skeleton>");
        EXPECT_THAT([&] { SkeletonData::Load(world, "bad"); }, testing::ThrowsMessage<Error>(HasSubstr("bad.xml:2")));
    }
}

TEST_F(SkeletonTest, SampleSequenceFlipsTheMascotHasItWaveAndLetsItIdle) {
    world.Get<Scenes>().LoadNow("Skeleton");
    auto mascot = Find<SkeletonAnimation>("idle");
    // After 18 frames the mascot is mirrored, which shows as a scale of -1 across. After 78 it
    // faces forward again and waves, and two seconds later it is back to idling.
    Step(18);
    SaveShot("skeleton-early");
    EXPECT_EQ(mascot->skeleton.scale.x, -1);
    Step(60);
    SaveShot("skeleton-late");
    EXPECT_EQ(mascot->skeleton.scale.x, 1);
    EXPECT_EQ(mascot->GetCurrent(0)->animation->name, "wave");
    StepSeconds(2);
    EXPECT_EQ(mascot->GetCurrent(0)->animation->name, "idle");
}

}  // namespace
}  // namespace quillabo
