// The tray's tools and helpers that the sample scene does not use, or uses only one way.
#include "core/bone2d/armature.h"
#include "engine/canvas/image.h"
#include "engine/render/render_assets.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/overlay_test.h"
#include "shell/tools/common_tool_logic_manager.h"
#include "shell/tools/foam_clean_tool.h"
#include "shell/tools/sperate_tool.h"
#include "shell/tools/tool_settings.h"
#include "shell/tools/touch_tool.h"
#include "shell/tools/trigger_relays.h"
#include "shell/tools/tweezer_logic.h"
#include "shell/tools/tweezer_plate.h"
#include "shell/tools/ui_tool_complete_check.h"

namespace quillabo {
namespace {

class ToolHelpersTest : public OverlayTest {
protected:
    int heard = 0;
    // Serves as event listener and as completion callback alike. It adds one to `heard` per call,
    // so a test can tell a single report from a repeated one.
    std::function<void()> count = [this] { ++heard; };
};

// Of the four check points of `plain`, three lie close to the origin and the last at x = 3 is out
// of reach. Foam at the origin can thus get to 3 of 4 points, which is past the
// addFoamCompleteRate of 0.5 without being all of them.
TEST_F(ToolHelpersTest, FoamCompletesOnceAndAShowerNeedsTheLastOfAllItsFoam) {
    LoadLevel(R"(<Object name="puff"/> <Object name="a"/> <Object name="b"/>)", R"(
        <Object name="plain" at="-200 -200"> <FoamGroupTool foamTemplate="puff" foamAddContainer="a" addFoamCompleteRate="0.5">
          <checkData gridSize="50 50" checkPoints="0 0, 0.1 0, 0.2 0, 3 0"/> </FoamGroupTool> </Object>
        <Object name="sticky" at="200 -200"> <FoamTool foamTemplate="puff" foamAddContainer="b" removeRate="1">
          <checkData gridSize="50 50" checkPoints="0 0"/> </FoamTool> </Object>
        <Object name="shower" at="0 -200"> <Image/> <CanvasDrag/> <FoamCleanGroupTool foamTools="plain, sticky"/> </Object>)");
    auto plain = Find<FoamGroupTool>("Canvas/plain");
    auto sticky = Find<FoamTool>("Canvas/sticky");
    plain->onAddComplete.Add(plain, count);
    plain->AddFoam(Vec3(0));
    EXPECT_EQ(plain->foamCount(), 2);  // The rest waits for the next move.
    // Starts the foam over, so the three children counted under `a` come from the two calls below:
    // two pieces from the first call and the one that was left from the second.
    plain->ResetStatus();
    for (int i = 0; i < 2; ++i) plain->AddFoam(Vec3(0));
    StepSeconds(0.5f);
    EXPECT_EQ(Find("a")->childCount(), 3);
    // Reads the count and sets it back to zero in one go, because the same callback listens to the
    // shower next.
    EXPECT_EQ(std::exchange(heard, 0), 1);

    sticky->AddFoam(Vec3(0));
    Find<FoamCleanGroupTool>("Canvas/shower")->onCleanComplete.Add(plain, count);
    // A hundred canvas units make one world unit, so the shower at "0 -200" is pressed at (0, -2).
    Press({0, -2});
    DragTo({0, 0});
    EXPECT_EQ(plain->foamCount(), 0);
    EXPECT_EQ(heard, 0);
    // At a removeRate of 1 the foam of `sticky` outlasts the pass that clears `plain`, which keeps
    // the shower silent. At 100 one more short move is enough to finish it.
    sticky->removeRate = 100;
    DragTo({0.2f, 0});
    EXPECT_EQ(heard, 1);
}

// Hands each test a tool that is already held over its target: the constructor drags it to (0.5,
// 2), half a unit beside the hair at (0, 2), and does not release. The handlers under test work on
// the tool's current collider, so they can be called directly, without further moves.
class ToolHandlerTest : public ToolHelpersTest {
protected:
    ToolHandlerTest() {
        LoadLevel(R"(
            <Object name="head" at="0 2"> <Rig> <Slot name="hair" target="2 2">
              <Repeat i="1..3"> <Display name="hair{i}" image="common/arrow"/> </Repeat>
            </Slot> </Rig> </Object>)",
                  R"(
            <Object name="tool" at="0 -200">
              <Image/> <CanvasDrag rayCastMask="HandleTarget" releaseAutoBack="true" backEffect="TweenPosition"/>
              <CollisionTriggerTool collidersContainer="head"/>
              <Object name="rig"> <Rig>
                <Bone name="arm"/>
                <Clip name="work" length="1"> <Track bone="arm" angle="0, 50"/> </Clip>
                <Clip name="rest" length="1"> <Track bone="arm" angle="10, 10"/> </Clip>
              </Rig> </Object>
            </Object>)");
        tool = Find<CollisionTriggerTool>("Canvas/tool");
        hair = Find<Slot>("head/hair");
        Press({0, -2});
        DragTo({0.5f, 2});
    }

    // Set before the constructor's body runs, which is possible because the base class has already
    // made the world. The two handles below have to wait for LoadLevel and are assigned in the
    // body.
    CommonToolLogicManager& logic = CommonToolLogicManager::Instance(world);
    Ref<CollisionTriggerTool> tool;
    Ref<Slot> hair;
};

// One call to HandleCombHair is one stroke. The loop ends when the handler takes the current
// collider away from the tool, which happens at stroke 200. The entries are counted from zero, so
// shown[45] is the display after stroke 46, still the first of the three.
TEST_F(ToolHandlerTest, CombingTakesTwoHundredStrokesThroughThreeDisplays) {
    std::vector<int> shown;
    while (tool->currentCollider()) {
        logic.HandleCombHair(tool, count);
        shown.push_back(hair->displayIndex());
    }
    ASSERT_EQ(shown.size(), 200u);
    EXPECT_THAT((std::array{shown[45], shown[55], shown[155]}), ElementsAre(0, 1, 2));
    // All 200 calls were given the callback, yet none has run it so far. It comes once, within the
    // following second, by which time the hair has faded out.
    EXPECT_EQ(heard, 0);
    StepSeconds(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hair->color.a, 0);
}

// The slot loses 0.25 of its alpha per call: 1, 0.75, 0.5. The third call brings it to 0.25, which
// counts as faint, and the rest fades by itself before the callback. With false as the last
// argument the target object is still there afterwards.
TEST_F(ToolHandlerTest, ErasingEndsWhenTheSlotIsFaintEvenForAToolThatJumpsHome) {
    tool->drager()->backEffect = CanvasDrag::DragBackEffect::Immediately;
    for (int i = 0; i < 2; ++i) logic.HandleEraseSlot(tool, count, 0.25f, false);
    EXPECT_EQ(hair->color.a, 0.5f);
    logic.HandleEraseSlot(tool, count, 0.25f, false);
    StepSeconds(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hair->color.a, 0);
    EXPECT_TRUE(hair->object().TryFind("target"));
}

// Input is blocked while the tool travels and free again once it sits on the target. The callback
// comes at the very end, when the tool is back at its home (0, -2).
TEST_F(ToolHandlerTest, AToolMovesOntoItsTargetPlaysAndGoesHome) {
    logic.HandleMoveToTargetAndPlayAnimation(tool, count, "work", "rest");
    Step();
    EXPECT_TRUE(blocked());
    StepSeconds(0.5f);
    EXPECT_FALSE(blocked());
    EXPECT_THAT(tool->position(), IsNear(hair->Find("target")->position(), 1e-3f));
    StepUntil([&] { return heard == 1; });
    EXPECT_THAT(tool->position(), IsAt(0, -2));
    // The clip "work" ends at 50 and "rest" holds 10 throughout, so an angle of 10 shows that the
    // second clip followed the first.
    EXPECT_NEAR(tool->Find("rig/arm")->localAngle(), 10, 0.1f);
}

TEST_F(ToolHelpersTest, ArmsSpreadAndComeBack) {
    LoadLevel("", R"(<Object name="tool"> <SperateTool left="l" right="r"/>
                       <Repeat n="l | r"> <Object name="{n}"><Image/></Object> </Repeat> </Object>)");
    auto tool = Find<SperateTool>("Canvas/tool");
    // OnUse is started from the callback of the move, so a count of 1 means that both steps have
    // ended, in that order.
    tool->OnMoveToTarget([&] { tool->OnUse(count); });
    StepUntil([&] { return heard == 1; });
    EXPECT_THAT(tool->left->localPosition(), IsAt(-118, 0));
    tool->OnReset();
    StepSeconds(0.6f);
    EXPECT_THAT(tool->right->localPosition(), IsAt(0, 0));
}

TEST_F(ToolHelpersTest, ArmsOpenFlatWhenPickedAndFoldWhenPutOrReset) {
    LoadLevel("", R"(<Object name="tool"> <SperateTool left="l" right="r"/>
                       <Repeat n="l | r"> <Object name="{n}"><Image/></Object> </Repeat> </Object>)");
    auto tool = Find<SperateTool>("Canvas/tool");
    struct Case {
        void (SperateTool::*move)();
        float left, right;
    };
    // The rows build on one another: each move starts from the pose the previous one left. That is
    // why OnPick stands before both OnPut and OnReset, which have to fold arms that are open.
    for (auto [move, left, right] : {Case{&SperateTool::OnPick, 0, 180}, Case{&SperateTool::OnPut, 123.5f, 55.7f},
                                     Case{&SperateTool::OnPick, 0, 180}, Case{&SperateTool::OnReset, 123.5f, 55.7f}}) {
        (*tool.*move)();
        StepSeconds(0.6f);
        EXPECT_NEAR(tool->left->localAngle(), left, 0.01f);
        EXPECT_NEAR(std::abs(tool->right->localAngle()), right, 0.01f);  // Half a turn either way.
    }
}

// A press and drag on the click tool is reported but does not move it. After SetComplete a tap
// still makes it wobble without adding to the count. The touch tool is the other way round: it is
// silent until SetTouchEnable switches it on.
TEST_F(ToolHelpersTest, ClickToolsReportEachPressOnlyWhileSwitchedOn) {
    LoadLevel("", R"(
        <Object name="click"> <Image/> <CanvasDrag/> <UIToolCompleteCheck clickTool="true"/> </Object>
        <Object name="tap" at="200 0"> <Image/> <UITouchScale/> <TouchTool/> </Object>)");
    auto click = Find<UIToolCompleteCheck>("Canvas/click");
    click->OnClickToolClick.Add(click, count);
    Press({0, 0});
    DragTo({0, 2});
    Release();
    EXPECT_THAT(click->position(), IsAt(0, 0));
    click->SetComplete();
    Tap({0, 0});
    EXPECT_NE(click->object().wobble().position, Vec3(0));
    EXPECT_EQ(heard, 1);

    auto tap = Find<TouchTool>("Canvas/tap");
    tap->OnTouchDown.Add(tap, count);
    Tap({2, 0});
    EXPECT_EQ(heard, 1);
    tap->SetTouchEnable(true);
    Tap({2, 0});
    EXPECT_EQ(heard, 2);
}

TEST_F(ToolHelpersTest, TriggerListenerHearsOnlyListedCollidersAndEntersOnce) {
    Load(R"(<Object name="zone"> <BoxCollider isTrigger="true"/> <TriggerTarget/> <TriggerTest/>
              <TriggerListener targetListenColliders="ball" triggerOnce="true"/> </Object>
            <Repeat n="ball | other" x="5 | -5">
              <Object name="{n}" at="{x} 0"> <CircleCollider/> <Rigidbody gravityScale="0"/> </Object>
            </Repeat>)");
    auto listener = Find<TriggerListener>("zone");
    std::vector<std::string> contacts;
    listener->callBack.onTriggerEnter2D.Add(listener, [&] { contacts.push_back("enter"); });
    listener->callBack2O.onTriggerExit2D.Add(
        listener, [&](Ref<Object> other, Ref<Object> own) { contacts.push_back(other->name + " left " + own->name); });
    Find<TriggerTarget>("zone")->OnTriggerEnter.Add(listener, count);
    auto visit = [&](std::string_view name) {
        // The list is built before the loop starts, so it holds the body's home from before the
        // first move. The body goes into the zone and then back there, with five steps at each
        // place for the physics to notice.
        for (Vec3 place : {Vec3(0), Find(name)->position()}) {
            Find(name)->setPosition(place);
            Step(5);
        }
    };
    for (auto name : {"ball", "other", "ball"}) visit(name);
    listener->removeListenCollider(Find<Collider>("ball"));
    visit("ball");
    // The ball visits three times. triggerOnce limits the enter event to the first visit but not
    // the exits, and the third visit adds nothing because the ball has been taken off the list.
    // TriggerTarget has no list and counts all four visits, the one by `other` included.
    EXPECT_THAT(contacts, ElementsAre("enter", "ball left zone", "ball left zone"));
    EXPECT_EQ(heard, 4);
    EXPECT_THAT(Logged(LogKind::Info), ::testing::Contains("other"));
}

TEST_F(ToolHelpersTest, PlateTakesPicturesOnlyWhileShownAndNotFull) {
    LoadLevel("", R"(
        <Object name="plate" active="false"> <TweezerPlate/> <Object name="slot"><Image/></Object> </Object>
        <Object name="tip"> <Image/> <TweezerLogic tweezerItemImage="."/> </Object>)");
    auto plate = Find<TweezerPlate>("Canvas/plate");
    auto first = LoadSprite(world, "common/arrow"), second = LoadSprite(world, "common/hand");
    // The plate is still hidden, so this picture is refused. Had it been kept, it would fill the
    // single slot and the check below would find `second` in place of `first`.
    plate->AddSpriteToPlate(Vec3(0), second);
    plate->Show();
    for (auto sprite : {first, second}) plate->AddSpriteToPlate(Vec3(0), sprite);
    EXPECT_EQ(plate->Find<Image>("slot")->sprite(), first);

    // Show arrives while the plate is still hiding. It cancels the callback given to Hide, and the
    // plate ends in its shown place.
    plate->Hide(count);
    Step(5);
    plate->Show();
    StepSeconds(1);
    EXPECT_EQ(heard, 0);
    EXPECT_THAT(plate->position(), IsAt(-1.8f, 0));

    auto tip = Find<TweezerLogic>("Canvas/tip");
    // The factors multiply: 1 x 1.5 x 1.5 = 2.25, the scale checked below.
    tip->AddItem(first, 1.5f, false);
    tip->AddItem(first, 1.5f, true);
    plate->AddToPlateAndHide(tip, count);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(tip->object().localScale().x, 2.25f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(tip->object().activeInHierarchy());
}

TEST_F(ToolHelpersTest, TargetsAreLinkedByPartOfTheirNameAndToolsWithoutANameAreSkipped) {
    LoadLevel(
        R"(<Object name="spot1"> <BoxCollider/> <Object name="Arrow"/> </Object>
                 <Repeat n="spot2 | spot2 | tooth"> <Object name="{n}"><BoxCollider/></Object> </Repeat>
                 <Object> <ToolTargetSetting toolTargetNames="spot" startCheck="true" startSetupToolsTarget="true"/> </Object>)",
        R"(<Repeat n="first | late"> <Object name="{n}"> <CanvasDrag/> <CollisionTriggerTool/> </Object> </Repeat>)");
    auto first = Find<CollisionTriggerTool>("Canvas/first");
    // The entry "spot" matches spot1 and both objects called spot2, but not tooth. There is one
    // entry for two tools, so `first` gets these three targets and `late` gets none.
    EXPECT_EQ(first->targetColliderCount(), 3);
    EXPECT_THAT(first->draggingTips, ElementsAre(Find("spot1/Arrow")));
    EXPECT_EQ(Find<CollisionTriggerTool>("Canvas/late")->targetColliderCount(), 0);

    // An object without a name is found under its component's type in brackets.
    auto setting = Find<ToolTargetSetting>("[ToolTargetSetting]");
    setting->StartCheck();
    EXPECT_THAT(setting->checkedToolTargetNames, ElementsAre("spot1", "spot2", "tooth"));
    EXPECT_EQ(setting->toolTarget["spot2"], 3);
}

}  // namespace
}  // namespace quillabo
