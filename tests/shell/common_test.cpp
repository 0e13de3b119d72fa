/*
 * Runs the ready-made waits and movements of Common on a small scene with a draggable tool, two
 * targets, a tap area and a button. Run starts a wait and returns a handle that tells whether it
 * is still running; the finger helpers and the steps of time then drive it to its end. The parts
 * start out disabled, so any reaction to the finger shows that the call under test armed them. The
 * tests also check what is left behind: hints, listeners, armed flags, sizes and positions.
 */
#include "shell/steps/common.h"

#include "engine/skeleton/skeleton_animation.h"
#include "interaction/touch/sprite_drag_hover_listener.h"
#include "interaction/touch/sprite_touch.h"
#include "shell/overlay_test.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

class CommonTest : public OverlayTest {
protected:
    // These repeat the places given in the scene below and have to change with them, as the finger
    // goes to these points and not to the objects.
    static constexpr Vec2 shelf{-2, 2}, bowlAt{1, -1}, cupAt{-2, -1}, lidAt{2, 2};

    CommonTest() {
        // The tool is picked up through one layer and dropped on another, so it never counts as
        // its own target. Let go elsewhere, it travels back in 0.2 seconds, which the waits of
        // half a second in the tests cover.
        LoadLevel(R"(
            <Object name="tool" at="-2 2 -1" layer="SpriteDrag">
              <Sprite image="samples/slime-blob"/>
              <SpriteDrag touchEnable="false" sendHoverEvent="true" releaseAutoBack="true" backEffect="TweenPosition"
                          backDuring="0.2" dragRayCastMask="SpriteDrag" dropRayCastMask="HandleTarget"/>
              <BoxCollider enabled="false"/> <SpriteDragHoverListener/>
            </Object>
            <Object name="bowl" at="1 -1" layer="HandleTarget"> <BoxCollider enabled="false"/> </Object>
            <Object name="cup" at="-2 -1" layer="HandleTarget"> <BoxCollider enabled="false"/> </Object>
            <Object name="lid" at="2 2" active="false"> <BoxCollider enabled="false"/> <SpriteTouch layerMask="All"/> </Object>)",
                  R"(<Object name="button" at="0 300">
                       <Image/> <UITouchScale enabled="false"/> <Object name="hand" active="false"/>
                     </Object>)");
        tool = Find("tool"), bowl = Find("bowl"), cup = Find("cup"), lid = Find("lid");
    }

    bool toolIsArmed() const { return tool->Get<SpriteDrag>()->touchEnable(); }

    Ref<Object> tool, bowl, cup, lid;
};

TEST_F(CommonTest, DraggingOntoATargetSurvivesAMissAndLeavesTheToolThere) {
    auto wait = Run(Common::WaitSpriteDragHoverToolHoverEnterTarget(tool, bowl));
    EXPECT_THAT(overlay->dragHint()->from, IsAt(-2, 2));
    EXPECT_THAT(overlay->dragHint()->to, IsAt(1, -1));

    Press(shelf);
    // This point lies on neither target. The hint goes as soon as the drag is under way, even
    // though this try will miss.
    DragTo({2, 1});
    EXPECT_FALSE(overlay->dragHint());
    Release();
    StepSeconds(0.5f);
    EXPECT_THAT(tool->position(), IsAt(-2, 2));
    EXPECT_TRUE(wait.running());

    Press(shelf);
    DragTo(bowlAt);
    EXPECT_FALSE(wait.running());
    // The wait ended on entering the bowl, with the finger still down. Moving on to the shelf must
    // no longer take the tool along, so it is still over the bowl afterwards.
    DragTo(shelf);
    Release();
    StepSeconds(0.5f);
    EXPECT_TRUE(bowl->Get<Collider>()->Contains(tool->position()));
    EXPECT_FALSE(toolIsArmed());
    EXPECT_FALSE(tool->Get<Collider>()->enabled());
}

TEST_F(CommonTest, RubbingEndsWhenTheCallerSaysSoAndItsCallbackEndsWithIt) {
    int rubs[2] = {0, 0};
    // Each round counts in its own element. If the first round's callback outlived its wait, it
    // would go on counting during the second and the first number would pass 40.
    for (int& count : rubs) {
        auto wait = Run(Common::WaitSpriteDragHoverToolHoverInTarget(tool, bowl, [&](auto listener) {
            if (++count == 40) listener->RemoveSpecifiedTarget(bowl, false);
        }));
        Press(shelf);
        DragTo(bowlAt);
        StepUntil([&] { return !wait.running(); });
        StepSeconds(0.5f);
        EXPECT_THAT(tool->position(), IsAt(-2, 2)) << "though the finger is still down";
        EXPECT_FALSE(toolIsArmed());
        Release();
    }
    EXPECT_THAT(rubs, ElementsAre(40, 40));
}

TEST_F(CommonTest, SeveralTargetsAreDoneInAnyOrder) {
    std::vector<std::string> done;
    auto wait =
        Run(Common::WaitSpriteDragHoverToolHoverInTargets(tool, {bowl, cup}, [&](auto listener, Ref<Object> target) {
            done.push_back(target->name);
            listener->RemoveSpecifiedTarget(target);
        }));
    // The hint leads to the first target of the list, though the finger then visits the cup first.
    // The wait goes on until the callback has removed both.
    EXPECT_THAT(overlay->dragHint()->to, IsAt(1, -1));
    Press(shelf);
    DragTo(cupAt);
    EXPECT_TRUE(wait.running());
    DragTo(bowlAt);
    EXPECT_FALSE(wait.running());
    EXPECT_THAT(done, ElementsAre("cup", "bowl"));
}

TEST_F(CommonTest, TheBareWaitsLeaveTheEndToTheCaller) {
    auto listener = tool->Get<SpriteDragHoverListener>();
    // Both waits share the tool's one listener and so its set of targets. Removing the bowl is not
    // enough for the second wait while the cup of the first is still listed. The first wait ends
    // only when the vector itself is emptied, so that vector must outlive it.
    std::vector tools{listener};
    auto all = Run(Common::WaitSpriteDragHoverToolsHoverDone(tools, cup));
    EXPECT_FALSE(toolIsArmed());
    auto one = Run(Common::WaitSpriteDragHoverToolHoverDone(tool, bowl));
    EXPECT_FALSE(overlay->dragHint());
    listener->RemoveSpecifiedTarget(bowl);
    Step();
    EXPECT_TRUE(one.running()) << "the other wait's target counts too";
    listener->RemoveSpecifiedTarget(cup);
    Step();
    EXPECT_FALSE(one.running());
    EXPECT_TRUE(all.running());
    tools.clear();
    Step();
    EXPECT_FALSE(all.running());
    // These waits arm the tool but do not disarm it; that is left to the caller.
    EXPECT_TRUE(toolIsArmed());
}

TEST_F(CommonTest, ATapAreaIsArmedForOneTap) {
    int taps = 0;
    Run(Common::WaitSpriteTouchClick(lid, [&] { ++taps; }));
    EXPECT_THAT(*overlay->tapHint(), IsAt(2, 2));
    Press(lidAt);  // Through the hand.
    // A click counts on release, the down variant further on already on the press.
    EXPECT_EQ(taps, 0);
    Release();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(overlay->tapHint());
    EXPECT_FALSE(lid->activeSelf());

    Run(Common::WaitSpriteTouchDown(lid, [&] { ++taps; }));
    EXPECT_FALSE(overlay->tapHint());
    Press(lidAt);
    EXPECT_EQ(taps, 2);
    Release();

    // The click's callback arms the same area again from within its own event. The first tap only
    // does that and leaves 2, the second counts as a down and makes 3, and the third finds nothing
    // armed.
    Common::SpriteTouchClick(lid, [&] { Common::SpriteTouchDown(lid, [&] { ++taps; }); });
    for (int expected : {2, 3, 3}) {
        Tap(lidAt);
        EXPECT_EQ(taps, expected);
    }
}

TEST_F(CommonTest, ATouchWaitTakesEveryListenerOfItsEventAway) {
    int own = 0;
    auto touch = lid->Get<SpriteTouch>();
    touch->onDown.Add(lid, [&] { ++own; });
    auto wait = Run(Common::WaitSpriteTouchDown(lid));
    EXPECT_TRUE(lid->activeSelf());
    Tap(lidAt);
    EXPECT_FALSE(wait.running());
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_EQ(own, 1);

    // Switched on again by hand, so that an unchanged count means the listener is gone and not
    // merely that the area is off.
    lid->SetActive(true);
    touch->setTouchEnable(true);
    Tap(lidAt);
    EXPECT_EQ(own, 1);
}

TEST_F(CommonTest, AButtonIsArmedForOneClickWithItsOwnHand) {
    int clicks = 0;
    Common::UITouchClick(Find<UITouchScale>("Canvas/button"), [&] { ++clicks; });
    EXPECT_TRUE(Find("Canvas/button/hand")->activeSelf());
    // The button stands at 300 on the canvas, which is 3 in the finger's units.
    Tap({0, 3});
    Tap({0, 3});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Find("Canvas/button/hand")->activeSelf());
}

TEST_F(CommonTest, AWaitOnTheWrongThingSaysSoAndEnds) {
    // The bowl has no SpriteTouch and the cup no hover listener. Such a wait must report the
    // problem and end at once without its callback, or the caller would hang for good.
    EXPECT_FALSE(Run(Common::WaitSpriteTouchClick(bowl, [] { FAIL(); })).running());
    EXPECT_FALSE(Run(Common::WaitSpriteDragHoverToolHoverEnterTarget(cup, bowl)).running());
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("SpriteTouch not exists"), HasSubstr("HoverListener not exists")));
}

TEST_F(CommonTest, ThingsComeAndGoByTheirNearerSideAndRestAtTheirPlace) {
    // The start is 8 units beyond the resting place, on the side it is nearer to: -3 comes from
    // -11 and 3 from 11. At 0 the right side is taken.
    for (auto [x, outside] : {std::pair(-3.0f, -11.0f), {0.0f, 8.0f}, {3.0f, 11.0f}}) {
        cup->setPosition({x, 1, 0});
        Tween in = Common::MoveIn(cup);
        EXPECT_THAT(cup->position(), IsAt(outside, 1));
        EXPECT_NEAR(StepUntil([&] { return !in.active(); }), 48, 1);
        EXPECT_THAT(cup->position(), IsAt(x, 1));

        Common::MoveOut(cup);
        // Just before the end the cup is still visible near the outside. A moment later it is
        // hidden and already back at its place, ready to be shown again.
        StepSeconds(0.58f);
        EXPECT_NEAR(cup->position().x, outside, 1);
        StepSeconds(0.1f);
        EXPECT_FALSE(cup->activeSelf());
        EXPECT_THAT(cup->position(), IsAt(x, 1));
    }
    Common::MoveDownIn(cup, [&] { Common::MoveUpOut(cup); });
    EXPECT_THAT(cup->position(), IsAt(3, 9));
    StepSeconds(1.5f);
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_THAT(cup->position(), IsAt(3, 1));
    // Three rounds of the loop and the vertical pair make four of each.
    EXPECT_EQ(TimesHeard("UI/tray_in"), 4);
    EXPECT_EQ(TimesHeard("UI/tray_out"), 4);
}

TEST_F(CommonTest, AToolPickedUpDuringItsLandingPunchEndsAtItsSize) {
    Common::MoveIn(tool, [&] { Run(Common::WaitSpriteDragHoverToolHoverDone(tool, bowl)); });
    StepSeconds(0.9f);
    // Makes sure that the tool is picked up while the punch has it enlarged. If the drag took that
    // size for the normal one, the tool would stay too big after its return.
    ASSERT_GT(tool->localToWorld()[0][0], 1.02f);
    Press(shelf);
    DragTo({0, 2});
    ASSERT_TRUE(tool->Get<SpriteDrag>()->isDragging());
    Release();
    StepSeconds(1);
    EXPECT_NEAR(tool->localToWorld()[0][0], 1, 1e-4);
}

TEST_F(CommonTest, ScalingInDuringAScaleOutGoesToTheFullSize) {
    cup->setLocalScale(Vec3(2));
    Common::ScaleOut(cup);
    StepSeconds(0.3f);
    // The cup is caught partly shrunk. It must grow to its original 2 and not to the size it had
    // at this moment, and the interrupted scale-out must not hide it afterwards.
    Common::ScaleIn(cup);
    StepSeconds(0.6f);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_EQ(cup->localScale(), Vec3(2));
}

TEST_F(CommonTest, ASkeletonsAnimationCanBeAwaited) {
    LoadLevel(R"(<Object name="mascot"><SkeletonAnimation file="mascot"/></Object>)");
    auto wait = Run(Common::WaitSkeletalAnimComplete(Find<SkeletonAnimation>("mascot"), "idle"));
    // More than 20 frames shows that the wait followed the animation and did not end at once.
    EXPECT_GT(StepUntil([&] { return !wait.running(); }), 20);
}

}  // namespace
}  // namespace quillabo
