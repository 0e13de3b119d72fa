/*
 * Drags an interface element out of its tray with simulated pointer input and checks where it ends
 * up, under which parent, and which events it raised. The fixture loads a small canvas with a few
 * colliders behind it and notes the drag's events in the diary. A helper component records the
 * messages sent to the dragged element and to what lies beneath it. The last test calls the pad
 * directly, without a pointer.
 */
#include "interaction/canvasdrag/canvas_drag.h"

#include "interaction/canvasdrag/control_pad.h"
#include "pointer_test.h"

namespace quillabo {
namespace {

/// Passes on the drag's messages: those to what is hit, and those to the dragged element itself.
struct DragMessages : Component {
    // Two methods share each of the names OnHover and OnDrop and differ in their parameter: an
    // object for the one that is touched, a list of colliders for the one that is dragged.
    static void Describe(Description& d) {
        d.Method("OnHover", &DragMessages::HoveredBy);
        d.Method("OnDrop", &DragMessages::DroppedOnBy);
        d.Method("OnHover", &DragMessages::Hovers);
        d.Method("OnDrop", &DragMessages::Drops);
        d.Method("OnHoverOut", &DragMessages::HoversNothing);
    }
    void HoveredBy(Ref<Object> tool) { heard.push_back("under " + tool->name); }
    void DroppedOnBy(Ref<Object> tool) { heard.push_back("given " + tool->name); }
    void Hovers(const ColliderList& hits) { heard.push_back("over " + hits.at(0)->name()); }
    void Drops(const ColliderList& hits) { heard.push_back("into " + hits.at(0)->name()); }
    void HoversNothing() { heard.push_back("out"); }

    std::vector<std::string> heard;
};
QUILLABO_COMPONENT(DragMessages);

class CanvasDragTest : public PointerTest<> {
protected:
    // The tray stands at -300 canvas units, which is -3 in the world, so 100 canvas units make one
    // world unit. The tool is the tray's first child and has a neighbour, which makes a wrong
    // sibling index visible on return.
    void Tray(std::string_view settings) {
        Stage(fmt::format(R"(
            <Object name="Canvas" layer="UI"><Canvas/>
              <Object name="tray" at="0 -300"><RectTransform/><ControlPad circleDrag="tool"/>
                <Object name="tool"><Image image="common/button-home"/><CanvasDrag {}/></Object> <Object name="next"/>
              </Object>
            </Object>
            <Object name="bowl" at="2 0"><BoxCollider/></Object>
            <Object name="elsewhere" at="-2 0" layer="Zone"><BoxCollider/></Object>
            <Object name="deep" at="-2 0 200"><BoxCollider/></Object>)",
                          settings));
        drag = Find<CanvasDrag>("Canvas/tray/tool");
        Watch(drag->OnBeginDragAction, "begin");
        Watch(drag->OnDragAction, "drag");
        Watch(drag->OnTweenStartAction, "leave");
        Watch(drag->OnEndDragAction, "end");
        Watch(drag->OnTweenOverAction, "back");
    }
    bool inItsSlot() { return drag->object().parent()->name == "tray" && drag->object().siblingIndex() == 0; }

    Ref<CanvasDrag> drag;
};

TEST_F(CanvasDragTest, LeavesItsTrayOnThePressAndComesBack) {
    for (auto effect : {"Immediately", "TweenPosition", "TweenScale"}) {
        SCOPED_TRACE(effect);
        Tray(fmt::format(R"(releaseAutoBack="true" backEffect="{}")", effect));
        // Pressed 0.2 to the right of its centre, the tool keeps that distance: with the finger at
        // x = 1 it stands at 0.8.
        PressAt({0.2f, -3});
        EXPECT_EQ(TakeDiary(), "begin drag");
        // During the drag the tool hangs directly under the canvas; it gets its slot in the tray
        // back at the end.
        EXPECT_EQ(drag->object().parent()->name, "Canvas");
        CarryTo({1, 1});
        EXPECT_THAT(drag->position(), IsAt(0.8f, 1));
        Release();
        StepSeconds(1);
        // The diary was emptied after the press, so "drag" is noted afresh. All three effects,
        // even the immediate one, report leaving and arriving.
        EXPECT_EQ(TakeDiary(), "drag leave end back");
        EXPECT_THAT(drag->position(), IsAt(0, -3));
        EXPECT_TRUE(inItsSlot());
    }
}

TEST_F(CanvasDragTest, CanWaitForAMoveAndStaysWhereFocusIsLost) {
    Tray(R"(dragOnPointerDown="false")");
    Grab({0, -3});
    EXPECT_EQ(TakeDiary(), "");
    // The first move starts the drag and sets the grip: finger at -2.8, tool at -3, so 0.2 apart.
    // With the finger at 0.2 the tool is then at 0. A grip taken at the press would leave it at
    // 0.2.
    CarryTo({0, -2.8f});
    CarryTo({0, 0.2f});
    Push({InputEvent::Kind::FocusLost});
    EXPECT_EQ(TakeDiary(), "begin drag end");
    EXPECT_THAT(drag->position(), IsAt(0, 0));
    // Without releaseAutoBack the position stays, yet the tool is a child of the tray again, at
    // its old index.
    EXPECT_TRUE(inItsSlot());
}

TEST_F(CanvasDragTest, ARefusedPressBlocksTheWholeGesture) {
    Tray("");
    bool allowed = false;
    // The check refuses once and would agree from then on, so an empty diary shows that the moves
    // after a refused press do not start the drag late.
    drag->DragValidCheckEvent.Add(drag, [&](auto&) { return std::exchange(allowed, true); });
    PressAt({0, -3});
    CarryTo({0, 0});
    Release();
    EXPECT_EQ(TakeDiary(), "");
}

TEST_F(CanvasDragTest, TellsItselfAndWhatItTouchesOfHoversAndDrops) {
    Tray(R"(sendHoverEvent="true" releaseAutoBack="true")");
    // The same recorder sits on both ends: the tool hears what it is over, the bowl hears which
    // tool is over it.
    auto tool = drag->object().Add<DragMessages>(), bowl = Find("bowl")->Add<DragMessages>();
    // The probe runs when the finger moves, from where the tool has got to by then.
    auto carryAndDropAt = [&](Vec2 point) {
        // Each round presses at (0, -3), so it counts on releaseAutoBack having brought the tool
        // home.
        PressAt({0, -3});
        CarryTo(point);
        CarryTo(point + Vec2(0.1f, 0));
        Release();
        return std::exchange(tool->heard, {});
    };
    // Two colliders stand at x = -2, one on layer Zone and one 200 units deep, and neither is
    // reported.
    EXPECT_THAT(carryAndDropAt({-2, 0}), ::testing::Each("out"));
    // The press and the first move still probe from the tray and find nothing. The second move
    // probes from above the bowl, and so does the release.
    EXPECT_THAT(carryAndDropAt({2, 0}), ElementsAre("out", "out", "over bowl", "into bowl"));
    EXPECT_THAT(bowl->heard, ElementsAre("under tool", "given tool"));
}

TEST_F(CanvasDragTest, ARefusedMoveIsDroppedAndTheFirstPoseCanBeRestored) {
    Tray(R"(dragOffset="0 50")");
    // Refuses pointer positions from x = 2 on. The move to 3 is dropped, so the tool stays at x =
    // 1, raised by the offset of 50 canvas units, or 0.5.
    drag->MoveValidCheckEvent.Add(drag, [&](auto& pointer) { return pointer.position.x < OnScreen({2, 0}).x; });
    PressAt({0, -3});
    CarryTo({1, 0});
    CarryTo({3, 0});
    Release();
    EXPECT_THAT(drag->position(), IsAt(1, 0.5f));

    // Moves the tool behind its neighbour, so that SetDefaultIndex has something to undo.
    drag->object().setSiblingIndex(1);
    drag->SetDefaultPosition();
    drag->SetDefaultIndex();
    EXPECT_THAT(drag->position(), IsAt(0, -3));
    EXPECT_TRUE(inItsSlot());
}

TEST_F(CanvasDragTest, APadHoldsTheButtonThatWasPressedFirst) {
    Tray("");
    auto pad = Find<ControlPad>("Canvas/tray");
    std::vector<std::string> held;
    pad->OnTouchDownHold.Add(pad, [&](Ref<Object> button) { held.push_back(button->name); });
    // Both buttons are down during the first step, but the hold is raised for the tool alone. The
    // neighbour gets its turn once the tool is let go.
    pad->TouchDown(drag);
    pad->TouchDown(Find("Canvas/tray/next"));
    Step();
    pad->TouchUp(drag);
    Step();
    EXPECT_THAT(held, ElementsAre("tool", "next"));
}

}  // namespace
}  // namespace quillabo
