/*
 * Plays presses, moves and releases on small canvases and checks which element hears of them and
 * in what order. A gesture goes from the screen point through the EventSystem's raycast to the
 * topmost element, and from there to whatever handles it, such as a button, a toggle or a
 * scrolling list. Results are read from the handlers' own effects or from the log of presses. A
 * pointer stays down until Release, so a test's moves build on the press before them.
 */
#include "canvas_test.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/input/input.h"

namespace quillabo {
namespace {

// Writes down each pointer callback as one word and a space, so a whole gesture can be compared as
// a single string.
struct GestureRecorder : Component,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerEnterHandler,
                         IPointerExitHandler,
                         IBeginDragHandler,
                         IDragHandler,
                         IEndDragHandler {
    void OnPointerDown(PointerEventData&) override { heard += "down "; }
    void OnPointerUp(PointerEventData&) override { heard += "up "; }
    void OnPointerEnter(PointerEventData&) override { heard += "enter "; }
    void OnPointerExit(PointerEventData&) override { heard += "exit "; }
    void OnBeginDrag(PointerEventData&) override { heard += "begin "; }
    void OnDrag(PointerEventData&) override { heard += "drag "; }
    void OnEndDrag(PointerEventData&) override { heard += "end "; }

    std::string heard;
};

struct CanvasPointerTest : CanvasTest {
    std::vector<std::string> Presses() const { return Logged(LogKind::Press); }
    std::string HitAt(float x, float y) {
        Ref<Object> hit = world.Get<EventSystem>().Raycast(At(x, y));
        return hit ? hit->name : "nothing";
    }
    // Eight items of 100 make a content of 800 in a window of 300, which leaves 500 to scroll.
    // Anchor and pivot at the left put the content at x = 0 at the start of the list and at -500
    // at its end.
    void LoadList() {
        LoadCanvas(R"(<Object name="list"><RectTransform size="300 100"/><Mask/><ScrollRect content="content"/>
            <Object name="content"><RectTransform anchor="Left" pivot="0 0.5"/><HorizontalLayoutGroup/><ContentSizeFitter/>
              <Repeat i="0..7"><Object name="item{i}"><Image/><Button/></Object></Repeat>
            </Object></Object>)");
    }
};

TEST_F(CanvasPointerTest, AClickIsAPressAndAReleaseOnTheSameUsableButton) {
    LoadCanvas(R"(<Object name="ok"><Button/><Object name="icon"><Image/></Object></Object>
                  <Object name="other" at="200 0"><Image/><Button/></Object>)");
    auto button = Element<Button>("ok");
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });

    // The icon is what the pointer hits, and the press passes up to the button around it. At (40,
    // 40) the pointer is still on the icon, so the release counts.
    PressScreen(At(0, 0));
    MoveScreen(At(40, 40));
    EXPECT_EQ(clicks, 0);
    Release();
    EXPECT_EQ(clicks, 1);

    // Released over another button, the press counts for neither of them.
    PressScreen(At(0, 0));
    MoveScreen(At(200, 0));
    Release();

    PressScreen(At(0, 0));
    // Losing the focus ends the press without a click.
    world.Get<Input>().Push({InputEvent::Kind::FocusLost});
    Step();

    button->interactable = false;
    TapScreen(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Presses(), ElementsAre("ok"));
}

TEST_F(CanvasPointerTest, AGestureComesInOrderAndADragWaitsForTheThreshold) {
    LoadCanvas(R"(<Object name="tool"><Image/></Object>)");
    auto recorder = Element("tool")->object().Add<GestureRecorder>();
    PressScreen(At(0, 0));
    MoveScreen(At(5, 0));
    EXPECT_EQ(recorder->heard, "enter down ");
    MoveScreen(At(20, 0));
    // A frame without movement must not add a second "drag" to the list.
    Step();
    // This leaves the element, which is heard as "exit", yet the drag goes on and still ends with
    // its own "up" and "end".
    MoveScreen(At(300, 0));
    Release();
    EXPECT_EQ(recorder->heard, "enter down begin drag exit drag up end ");

    recorder->heard.clear();
    PressScreen(At(0, 0));
    recorder->setEnabled(false);
    MoveScreen(At(30, 0));
    EXPECT_EQ(recorder->heard, "enter down ");
    // The rest of the gesture has no receiver any more and must pass without trouble; the recorder
    // may not be read after this.
    recorder->object().Destroy();
    MoveScreen(At(40, 0));
    Release();
}

TEST_F(CanvasPointerTest, ThePointerHitsWhatIsOnTopAndTakesInput) {
    // Invisible elements still take input, while shrunken, masked or switched-off ones do not. A
    // square at x = 60 begins at 10 and misses the middle, but turned by 45 degrees it reaches
    // about 71 to each side and covers it. The sorting order of a nested canvas counts only
    // together with overrideSorting.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Object name="top"><Image alpha="0"/></Object>)", "top"},
        {R"(<Object name="top"><Image raycastTarget="false"/></Object>)", "under"},
        {R"(<Object name="top" active="false"><Image/></Object>)", "under"},
        {R"(<Object name="top" scale="0"><Image/></Object>)", "under"},
        {R"(<Object name="top" scale="-1 1"><Image/></Object>)", "top"},
        {R"(<Object name="top" at="60 0" angle="45"><Image/></Object>)", "top"},
        {R"(<Object name="top" at="60 0"><Image/></Object>)", "under"},
        {R"(<Object><CanvasGroup blocksRaycasts="false"/><Object name="top"><Image/></Object></Object>)", "under"},
        {R"(<Object at="60 0"><Mask/><Object name="top" at="-60 0"><Image/></Object></Object>)", "under"},
        {R"(<Object name="top"><Canvas overrideSorting="true" sortingOrder="-1"/><Image/></Object>)", "under"},
        {R"(<Object name="top"><Canvas overrideSorting="true"/><Image/></Object>)", "top"},
        {R"(<Object name="top"><Canvas sortingOrder="-1"/><Image/></Object>)", "top"},
    };
    for (auto [above, expected] : cases) {
        LoadCanvas(fmt::format(R"(<Object name="under"><Image/></Object>{})", above));
        EXPECT_EQ(HitAt(0, 0), expected) << above;
    }
    Element<Canvas>("")->planeDistance = 10000;
    EXPECT_EQ(HitAt(0, 0), "nothing");
}

TEST_F(CanvasPointerTest, ATapThatClosesAPanelStillCountsAsOverTheInterface) {
    LoadCanvas(R"x(<Object name="panel"><Image/><Button onClick="SetActive(false)"/></Object>)x");
    EventSystem& events = world.Get<EventSystem>();
    EXPECT_EQ(events.Probe(At(0, 0)).pointerClick, Element<Object>("panel"));
    TapScreen(At(0, 0));
    // The panel is gone by now, but the answer holds for the pointer's latest press, which began
    // on it. The next press finds nothing there.
    EXPECT_TRUE(events.IsPointerOverInterface());
    PressScreen(At(0, 0));
    EXPECT_FALSE(events.IsPointerOverInterface());
}

TEST_F(CanvasPointerTest, TwoFingersKeepTheirOwnGestures) {
    LoadCanvas(R"(<Repeat x="-100 | 100"><Object name="at{x}" at="{x} 0"><Image/><Button/></Object></Repeat>)");
    Input& input = world.Get<Input>();
    // The last number tells the fingers apart. The second finger lifts first, so its button is the
    // first in the log.
    input.Push({InputEvent::Kind::Down, At(-100, 0), 0});
    input.Push({InputEvent::Kind::Down, At(100, 0), 1});
    input.Push({InputEvent::Kind::Up, At(100, 0), 1});
    input.Push({InputEvent::Kind::Up, At(-100, 0), 0});
    Step(4);
    EXPECT_THAT(Presses(), ElementsAre("at100", "at-100"));
}

TEST_F(CanvasPointerTest, AToggleGroupKeepsOneOnUnlessItAllowsNone) {
    LoadCanvas(R"(<Object name="bar"><ToggleGroup/><Repeat name="a | b" x="-100 | 100">
                    <Object name="{name}" at="{x} 0"><Image/><Toggle group=".." graphic="mark"/>
                      <Object name="mark"><Image/></Object>
                    </Object></Repeat></Object>)");
    auto a = Element<Toggle>("bar/a"), b = Element<Toggle>("bar/b");
    std::vector<std::string> changes;
    for (auto toggle : {a, b})
        toggle->onValueChanged.Add(toggle,
                                   [&, toggle](bool on) { changes.push_back(toggle->name() + (on ? "+" : "-")); });

    for (float x : {-100.0f, 100.0f, 100.0f}) TapScreen(At(x, 0));
    // Turning on b turns a off first. The third tap cannot turn off the only one that is on, but
    // it reports b as on once more.
    EXPECT_THAT(changes, ElementsAre("a+", "a-", "b+", "b+"));
    EXPECT_FALSE(a->graphic->enabled());
    EXPECT_TRUE(b->graphic->enabled());

    // With this set, the same tap leaves the group with none on.
    b->group()->allowSwitchOff = true;
    TapScreen(At(100, 0));
    EXPECT_FALSE(b->isOn());
}

TEST_F(CanvasPointerTest, ASwipeOnAButtonScrollsItsListWhichCoastsAndStopsAtItsEnd) {
    LoadList();
    auto content = Element("list/content");
    PressScreen(At(100, 0));
    // The first move, to 80, only starts the drag, and scrolling counts from there: from 80 to -20
    // is 100. The 30 in height does nothing in a list that runs sideways.
    for (float x = 80; x >= -20; x -= 20) MoveScreen(At(x, 30));
    EXPECT_THAT(content->anchoredPosition(), IsAt(-100, 0, 0.01f));
    Release();
    // Once the swipe has become a drag, the button under it no longer gets its click.
    EXPECT_THAT(Presses(), IsEmpty());

    StepSeconds(4);
    // Coasting stops at the end, where the last item fills the window from 50 to 150, under the
    // tap that follows.
    EXPECT_THAT(content->anchoredPosition(), IsAt(-500, 0, 0.01f));
    TapScreen(At(100, 0));
    EXPECT_THAT(Presses(), ElementsAre("item7"));

    tween::Scroll(Element<ScrollRect>("list"), {0.2f, 0}, 0.4f);
    StepSeconds(1);
    // A fifth of the 500 that can be scrolled is 100.
    EXPECT_THAT(content->anchoredPosition(), IsAt(-100, 0, 0.01f));
}

TEST_F(CanvasPointerTest, AListGivesALittlePastItsStartAndSpringsBack) {
    LoadList();
    auto content = Element("list/content");
    PressScreen(At(-100, 0));
    MoveScreen(At(-80, 0));
    MoveScreen(At(120, 0));
    // The pointer has gone 200 since the drag began, but past its start the list follows only part
    // of the way.
    EXPECT_THAT(content->anchoredX(), ::testing::AllOf(::testing::Gt(20), ::testing::Lt(110)));
    Release();
    StepSeconds(1);
    EXPECT_THAT(content->anchoredPosition(), IsAt(0, 0));
}

}  // namespace
}  // namespace quillabo
