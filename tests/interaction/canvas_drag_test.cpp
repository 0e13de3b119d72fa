#include "interaction/canvasdrag/canvas_drag.h"

#include "interaction/canvasdrag/control_pad.h"
#include "pointer_test.h"

namespace quillabo {
namespace {

class CanvasDragTest : public PointerTest<> {
protected:
    void Tray(std::string_view settings) {
        Stage(fmt::format(R"(
            <Object name="Canvas" layer="UI"><Canvas/>
              <Object name="tray" at="0 -300"><RectTransform/><ControlPad circleDrag="tool"/>
                <Object name="tool"><Image image="common/button-home"/><CanvasDrag {}/></Object> <Object name="next"/>
              </Object>
            </Object>)",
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
        PressAt({0.2f, -3});
        EXPECT_EQ(TakeDiary(), "begin drag");
        EXPECT_EQ(drag->object().parent()->name, "Canvas");
        CarryTo({1, 1});
        EXPECT_THAT(drag->position(), IsAt(0.8f, 1));
        Release();
        StepSeconds(1);
        EXPECT_EQ(TakeDiary(), "drag leave end back");
        EXPECT_THAT(drag->position(), IsAt(0, -3));
        EXPECT_TRUE(inItsSlot());
    }
}

TEST_F(CanvasDragTest, CanWaitForAMoveAndStaysWhereFocusIsLost) {
    Tray(R"(dragOnPointerDown="false")");
    Grab({0, -3});
    EXPECT_EQ(TakeDiary(), "");
    CarryTo({0, -2.8f});
    CarryTo({0, 0.2f});
    Push({InputEvent::Kind::FocusLost});
    EXPECT_EQ(TakeDiary(), "begin drag end");
    EXPECT_THAT(drag->position(), IsAt(0, 0));
    EXPECT_TRUE(inItsSlot());
}

TEST_F(CanvasDragTest, ARefusedPressBlocksTheWholeGesture) {
    Tray("");
    bool allowed = false;
    drag->DragValidCheckEvent.Add(drag, [&](auto&) { return std::exchange(allowed, true); });
    PressAt({0, -3});
    CarryTo({0, 0});
    Release();
    EXPECT_EQ(TakeDiary(), "");
}

TEST_F(CanvasDragTest, APadHoldsTheButtonThatWasPressedFirst) {
    Tray("");
    auto pad = Find<ControlPad>("Canvas/tray");
    std::vector<std::string> held;
    pad->OnTouchDownHold.Add(pad, [&](Ref<Object> button) { held.push_back(button->name); });
    pad->TouchDown(drag);
    pad->TouchDown(Find("Canvas/tray/next"));
    Step();
    pad->TouchUp(drag);
    Step();
    EXPECT_THAT(held, ElementsAre("tool", "next"));
}

}  // namespace
}  // namespace quillabo
