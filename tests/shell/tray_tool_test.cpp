/*
 * Plays a collision trigger tool that lies in a paged tray, from the press that takes it out to
 * the tween that brings it home. The fixture builds a level with two targets in the scene and the
 * tool on the first of two pages, and its helpers TakeOut and PutBack frame a drag. The tests then
 * look at what a drag switches on and off, how targets are swapped and used up, and how a swipe or
 * a tap differs from a drag. The last test lets the overlay wire the tool and an icon to a view,
 * which receives its messages through methods registered by name.
 */
#include <set>

#include "core/audio/audio_manager.h"
#include "engine/canvas/image.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/hud/base_game_view_controller.h"
#include "shell/overlay_test.h"
#include "shell/pages/game_page_manager.h"
#include "shell/tools/collision_trigger_tool.h"
#include "shell/widgets/page_view.h"

namespace quillabo {

// Gives the level a page manager whose Init does nothing, so the tests decide themselves what gets
// set up.
class ToolTestPage : public GamePageManager {
    void Init() override {}
};

class ToolTestView : public BaseGameViewController {
public:
    // The strings are the names under which the messages arrive. They have to match what the
    // overlay sends for the objects in the level, whatever the C++ methods are called.
    static void Describe(Description& d) {
        d.Method("OnTool1combHover", &ToolTestView::OnComb);
        d.Method("OnChangeHats", &ToolTestView::OnHat);
    }
    // Relies on the tool still having a current collider when the message comes in.
    void OnComb(Ref<CollisionTriggerTool> tool) { heard.insert(tool->currentCollider()->name()); }
    void OnHat(Ref<Object> icon) { heard.insert(icon->name); }

    // A set, because hovering may send the same name repeatedly. It also sorts, so the expected
    // list does not depend on the order of arrival.
    std::set<std::string> heard;
};

QUILLABO_COMPONENT(ToolTestPage);
QUILLABO_COMPONENT(ToolTestView);

namespace {

class TrayToolTest : public OverlayTest {
protected:
    // In world units: `slot` is where the tool lies in the tray, the other two are the centres of
    // the targets.
    static constexpr Vec2 slot{0, -2}, left{-2, 2}, right{2, 2};

    TrayToolTest() {
        LoadLevel(R"(
            <Object><ToolTestPage/></Object> <Object name="GameView"><ToolTestView/></Object>
            <Object name="hair">
              <Repeat name="left | right" x="-2 | 2">
                <Object name="{name}" at="{x} 2"> <BoxCollider/> <Object name="Arrow" active="false"/> </Object>
              </Repeat>
            </Object>)",
                  R"(
            <Object name="Hats" at="0 400"> <Object name="cap"> <Image/> <ToolIconButton/> </Object> </Object>
            <Object name="tray" at="0 -200">
              <RectTransform size="600 200"/> <Image/> <PageView content="pages"/>
              <Object name="pages">
                <RectTransform anchor="Left" size="1200 200" pivot="0 0.5"/>
                <Object name="page1">
                  <RectTransform anchor="Left" size="600 200" pivot="0 0.5"/>
                  <Object name="combTool">
                    <Image/>
                    <CanvasDrag dragOnPointerDown="false" releaseAutoBack="true" backEffect="TweenPosition"/>
                    <CollisionTriggerTool tool_default_Image="picture" collidersContainer="hair" enableClickAnim="true"
                        draggingTips="hair/left/Arrow, hair/right/Arrow" canEdgeFlip="true" tool_extra_img="stand"
                        startDragVoicePath="fx/cue" startDragSoundPath="fx/pick-up" dragingToolSoundPath="loops/brush"/>
                    <Object name="stand"> <Image raycastTarget="false"/> </Object>
                    <Object name="picture"> <Image raycastTarget="false"/> </Object>
                  </Object>
                </Object>
                <Object name="page2" at="600 0"> <RectTransform anchor="Left" size="600 200" pivot="0 0.5"/> </Object>
              </Object>
            </Object>)");
        // Possible only once the level is loaded. The drag component then asks the tool itself
        // whether a drag may begin.
        comb = Find<CollisionTriggerTool>("Canvas/tray/pages/page1/combTool");
        comb->drager()->DragValidCheckEvent.Add(comb,
                                                [this](const auto& pointer) { return comb->DragValidCheck(pointer); });
        comb->onHoverCollisionsEvt.Add(comb, [this] { ++hovers; });
    }

    // The way out of the tray is straight up, since a sideways move from the same spot turns the
    // page.
    void TakeOut() {
        Press(slot);
        DragTo({0, 0});
    }
    // The wait covers the tween home, so the tool is back in the tray when this returns.
    void PutBack() {
        Release();
        StepSeconds(0.6f);
    }
    bool loopPlays() { return bool(AudioManager::Instance(world).GetMusicByPath("loops/brush")); }

    Ref<CollisionTriggerTool> comb;
    int hovers = 0;
};

TEST_F(TrayToolTest, ADragHasItsSoundsTipsAndTargetsAndEndsInTheTray) {
    int starts = 0, ends = 0;
    comb->onToolStart.Add(comb, [&] { ++starts; });
    comb->onToolEnd.Add(comb, [&] { ++ends; });
    Ref<Object> stand = comb->Find("stand");
    // The second round shows that the first left nothing behind: the colliders are off again, the
    // tips come back and start and end are reported anew. The cue, unlike the pick-up sound, is
    // heard in just one of the two drags.
    for (int drag = 1; drag <= 2; ++drag) {
        EXPECT_FALSE(Find<Collider>("hair/left")->enabled());
        TakeOut();
        EXPECT_TRUE(Find<Collider>("hair/left")->enabled());
        EXPECT_TRUE(Find("hair/left/Arrow")->activeSelf());
        EXPECT_TRUE(loopPlays());
        EXPECT_THAT(stand->position(), IsAt(0, -2));
        // Long enough for the tip to hide by itself while the tool is still held.
        StepSeconds(3);
        EXPECT_FALSE(Find("hair/left/Arrow")->activeSelf());
        PutBack();
        EXPECT_FALSE(loopPlays());
        EXPECT_THAT(comb->position(), IsAt(0, -2));
        EXPECT_THAT(stand->position(), IsAt(0, -2));
        EXPECT_EQ(std::pair(starts, ends), std::pair(drag, drag));
    }
    EXPECT_EQ(TimesHeard("fx/pick-up"), 2);
    EXPECT_EQ(TimesHeard("fx/cue"), 1);

    TakeOut();
    // Close to the left edge the picture turns over, and it stays mirrored when the tool returns
    // to the middle.
    DragTo({-3.75f, 0});
    DragTo({0, 0});
    EXPECT_EQ(comb->Find("picture")->localScale().x, -1);
    // The tool is switched off while held, with no release, and the loop has to stop all the same.
    comb->SetActive(false);
    EXPECT_FALSE(loopPlays());
}

TEST_F(TrayToolTest, ALevelCanGiveItOtherTargets) {
    Ref<Object> arrow = Find("hair/right/Arrow");
    comb->ClearAllTargets();
    comb->AddCollider(Find<Collider>("hair/right"), arrow);
    // Switched on by hand so that silence over it means the tool ignores it, not that there was
    // nothing to hit.
    Find<Collider>("hair/left")->setEnabled(true);
    EXPECT_EQ(comb->totalColliderCount(), 1);

    TakeOut();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(Find("hair/left/Arrow")->activeSelf());
    // `hovers` is not reset between the two points, so the left one, which must stay silent, has
    // to come first.
    for (Vec2 point : {left, right}) {
        DragTo(point);
        Step(30);
        DragTo(point + Vec2(0.1f, 0));
        EXPECT_EQ(hovers > 0, point == right);
    }
}

TEST_F(TrayToolTest, ASidewaysSwipeTurnsThePageAndATapMakesItJump) {
    int clicks = 0;
    comb->onToolClick.Add(comb, [&] { ++clicks; });
    Tap(slot);
    Step(4);
    EXPECT_GT(comb->Find("picture")->localPosition().y, 20);
    // This tap falls into the jump started by the first one and is not counted as a click.
    Tap(slot);
    EXPECT_EQ(clicks, 1);
    StepSeconds(0.5f);

    Press(slot);
    DragTo({-3.7f, -2});
    Release();
    EXPECT_EQ(Find<PageView>("Canvas/tray")->currentPage(), 1);
    EXPECT_EQ(TimesHeard("fx/pick-up"), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TrayToolTest, TargetsGoOneByOneAndTheLastCallsBackOnce) {
    int done = 0;
    comb->sendHoverEvtOnce = true;
    TakeOut();
    DragTo(left);
    DragTo(left + Vec2(0.2f));
    EXPECT_EQ(hovers, 1);
    // Another target remains, so the callback is not run here. It runs when the right one, the
    // last, is removed below.
    comb->TempRemoveCurrentCollider([&] { ++done; });
    PutBack();

    TakeOut();
    EXPECT_FALSE(Find("hair/left/Arrow")->activeSelf());
    DragTo(right);
    DragTo(right + Vec2(0.2f));
    comb->RemoveCurrentCollider([&] { ++done; });
    EXPECT_EQ(done, 1);
    PutBack();

    comb->ResetTempRemoveTarget();
    EXPECT_EQ(comb->targetColliderCount(), 1) << "what is destroyed does not come back";
    // The first removal takes the last target and runs the callback, bringing `done` to 2. The
    // second finds nothing left to remove and stays silent.
    for (int i = 0; i < 2; ++i) comb->RemoveTargetCollider(Find<Collider>("hair/left"), [&] { ++done; }, false);
    EXPECT_EQ(done, 2);
}

TEST_F(TrayToolTest, TheOverlayTurnsHoversAndIconsIntoMessagesForTheView) {
    overlay->SetUpAllCollisionTriggerTools(Find("Canvas/tray"));
    overlay->SetupSecondIcon(Find("Canvas/Hats"));
    // Icons can be tapped only while active, so this does not depend on the state in which the
    // setup leaves them.
    Find("Canvas/Hats")->SetActive(true);
    Tap({0, 4});
    TakeOut();
    DragTo(right);
    DragTo(right + Vec2(0.2f));
    EXPECT_THAT(Find<ToolTestView>("GameView")->heard, ElementsAre("cap", "right"));
    EXPECT_TRUE(Find<ToolTestView>("GameView")->allToolsDic.contains("combTool"));
}

}  // namespace
}  // namespace quillabo
