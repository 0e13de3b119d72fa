/*
 * Checks where rectangles end up, as pixels on the canvas and as places in the world, a hundred
 * pixels to a unit. LoadCanvas builds each scene and runs one frame, so layout has settled before
 * the first expectation. Later changes either show at once, as with anchors, pivots and parents,
 * or after another Step, as with layout groups, fitters and the camera. Unless a case sets another
 * screen, the canvas is 768 by 1136 with its origin in the middle.
 */
#include "canvas_test.h"
#include "engine/assets/content.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

// A screen size in pixels, and the canvas size that is expected to come of it.
struct Shape {
    glm::ivec2 screen;
    Vec2 canvas;
};

struct CanvasShapeTest : CanvasTest, ::testing::WithParamInterface<Shape> {
    CanvasShapeTest() : CanvasTest({.screenSize = GetParam().screen}) {}
};

TEST_P(CanvasShapeTest, ShowsTheWholeDesignAndKeepsCornersInTheCorners) {
    LoadCanvas(R"(<Object name="corner" at="-70 -70"><Image/><RectTransform anchor="TopRight"/></Object>
                  <Object name="bar" active="false"><RectTransform anchor="StretchBottom" size="-40 90"/></Object>)");
    Vec2 size = GetParam().canvas;
    EXPECT_THAT(Element("")->size(), IsNear(size, 0.01f));
    EXPECT_THAT(Element("")->object().localScale(), IsAt(0.01f, 0.01f, 1e-6f));
    EXPECT_THAT(Element("bar")->size(), IsAt(size.x - 40, 90, 0.01f));

    auto corner = Element("corner");
    // On a canvas of 768 by 1136 the corner is at (384 - 70, 568 - 70) pixels, which is (3.14,
    // 4.98) in the world.
    EXPECT_THAT(corner->position(), IsNear((size / 2.0f - 70.0f) / 100.0f, 1e-3f));
    Vec2 onScreen = Camera::Main(world)->WorldToScreen(corner->position());
    EXPECT_THAT(Canvas::WorldToScreen(corner->object(), corner->position()), IsNear(onScreen, 0.1f));
    // The point found through the camera must also lead back to the same element.
    EXPECT_EQ(world.Get<EventSystem>().Raycast(onScreen), Ref<Object>(corner));
}

// The design of 768 by 1136 is always shown whole. A narrow screen keeps the width and adds
// height: 384 by 832 is half as wide, so the canvas is 832 * 2 = 1664 high. A wide one keeps the
// height: 2272 is twice 1136, so the width is 1704 / 2 = 852.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasShapeTest,
                         ::testing::Values(Shape{{768, 1136}, {768, 1136}}, Shape{{384, 832}, {768, 1664}},
                                           Shape{{1704, 2272}, {852, 1136}}));

using CanvasLayoutTest = CanvasTest;

TEST_F(CanvasLayoutTest, FollowsItsCameraAndThenTheNextOne) {
    LoadCanvas("");
    Find("Camera")->setPosition({3, 1, -10});
    // The orthographic size is half the height seen, so the view is 5.68 high and, at 768 to 1136,
    // 3.84 wide.
    Find<Camera>("Camera")->setOrthographicSize(2.84f);
    Step();
    Rect bounds = Element("")->worldBounds();
    EXPECT_THAT(bounds.center(), IsAt(3, 1));
    EXPECT_THAT(bounds.size(), IsAt(3.84f, 5.68f));

    auto canvas = Element<Canvas>("");
    canvas->setWorldCamera(Camera::Main(world));
    // The canvas outlives its camera when the next scene loads, and must take up that scene's
    // camera by itself.
    canvas->object().KeepAcrossScenes();
    Load(R"(<Object name="Next" at="-2 0 -10"><Camera/></Object>)");
    Step();
    EXPECT_THAT(canvas->position(), IsAt(-2, 0));
}

TEST_F(CanvasLayoutTest, AnchoredPositionSurvivesResizingCloningAndInstantiating) {
    world.Get<Content>().Supply("templates/pin.xml", R"(<Object at="5 6"><RectTransform anchor="Top"/></Object>)");
    LoadCanvas(R"(<Object name="panel"><RectTransform size="200 100"/>
                    <Object name="pin" at="10 -10"><RectTransform anchor="TopLeft"/></Object>
                  </Object>)");
    auto panel = Element("panel"), pin = Element("panel/pin");
    panel->setSize({400, 300});
    // The panel's upper left corner is now (-200, 150), and the pin keeps its (10, -10) from
    // there.
    EXPECT_THAT(pin->object().localPosition(), IsAt(-190, 140));
    panel->setPivot({0, 0});
    // With the pivot in the lower left corner, local places count from there: the upper left
    // corner is (0, 300), less 10 in height.
    EXPECT_THAT(pin->object().localPosition(), IsAt(10, 290));

    EXPECT_THAT(pin->object().Clone(panel)->localPosition(), IsAt(10, 290));
    EXPECT_THAT(panel->object().Clone(Element(""))->Find("pin")->localPosition(), IsAt(10, 290));
    // The middle of the top edge is (200, 300), to which the template's own (5, 6) is added.
    EXPECT_THAT(Instantiate(world, "pin", panel)->localPosition(), IsAt(205, 306));

    pin->object().setPosition({1, 2, 0});
    // The place in the world is (100, 200) in the panel's pixels, and so 100 below the upper left
    // corner at (0, 300).
    EXPECT_THAT(pin->anchoredPosition(), IsAt(100, -100));
}

TEST_F(CanvasLayoutTest, ChangingParentsKeepsThePlaceAndTakesTheNewAnchorEvenBeforeWaking) {
    LoadCanvas(R"(<Object name="tray" at="0 -300"><RectTransform size="200 100"/></Object>
                  <Object name="awake" at="84 0"><RectTransform anchor="Left"/></Object>
                  <Object name="asleep" at="84 0" active="false"><RectTransform anchor="Left"/></Object>)");
    for (auto bar : {Element("awake"), Element("asleep")}) {
        // The place in the world is kept, 84 - 384 = -300 pixels, but the left anchor now means
        // the tray's left edge at (-100, -300). The inactive bar must obey this too, although it
        // has not woken yet.
        bar->object().SetParent(Element("tray"));
        EXPECT_THAT(bar->position(), IsAt(-3, 0));
        bar->setAnchoredPosition({0, 0});
        bar->SetActive(true);
        EXPECT_THAT(bar->position(), IsAt(-1, -3)) << bar->name();
    }
}

TEST_F(CanvasLayoutTest, AnImageHasItsPicturesShapeUntilItIsGivenOne) {
    LoadCanvas(R"(<Object name="free"><Image image="common/speech-bubble"/></Object>
                  <Object name="sized"><RectTransform size="50 60"/><Image image="common/plate"/></Object>)");
    // The picture's pivot is taken over as well: 130 of its 230 pixels in height lie below it.
    EXPECT_THAT(Element("free")->rect().min(), IsAt(-130, -130));
    EXPECT_THAT(Element("free")->size(), IsAt(260, 230));

    auto sized = Element<Image>("sized");
    sized->setSprite(Element<Image>("free")->sprite());
    EXPECT_THAT(sized->rectTransform().size(), IsAt(50, 60));
    sized->SetNativeSize();
    EXPECT_THAT(sized->rectTransform().size(), IsAt(260, 230));
}

TEST_F(CanvasLayoutTest, AGroupLinesUpActiveChildrenAndLeavesThemAloneUntilSomethingChanges) {
    LoadCanvas(R"(<Object name="row"><HorizontalLayoutGroup spacing="10" padding="20 30 0 0"/><ContentSizeFitter/>
                    <Object name="a"><RectTransform size="100 40"/></Object>
                    <Object name="b" active="false"><RectTransform size="60 80"/></Object>
                    <Object name="c"><RectTransform size="40 20" pivot="0 0"/></Object>
                  </Object>)");
    // The width is 20 + 100 + 10 + 40 + 30 = 200, without the inactive child, and the height is
    // that of the tallest active one.
    EXPECT_THAT(Element("row")->size(), IsAt(200, 40));
    EXPECT_THAT(Element("row/a")->object().localPosition(), IsAt(-30, 0));
    EXPECT_THAT(Element("row/c")->object().localPosition(), IsAt(30, -10));

    // Moving a child by hand does not make the group lay out again, so animations can shift its
    // children.
    Element("row/a")->setAnchoredY(25);
    Step();
    EXPECT_EQ(Element("row/a")->anchoredY(), 25);

    Element("row/b")->SetActive(true);
    Step();
    // The third child adds 60 and one more gap of 10. It begins 130 from the left edge at -135,
    // which puts its middle at 25.
    EXPECT_THAT(Element("row")->size(), IsAt(270, 80));
    EXPECT_THAT(Element("row/b")->object().localPosition(), IsAt(25, 0));
}

TEST_F(CanvasLayoutTest, NestedRulesSettleWithinOneFrame) {
    LoadCanvas(R"(<Object name="bubble"><VerticalLayoutGroup padding="15"/><ContentSizeFitter/>
                    <Object name="words"><RectTransform size="200 0"/><Text/><ContentSizeFitter horizontal="false"/></Object>
                  </Object>
                  <Object name="fit"><AspectRatioFitter aspectRatio="2"/></Object>
                  <Object name="cover"><AspectRatioFitter aspectRatio="2" aspectMode="EnvelopeParent"/></Object>)");
    auto words = Element<Text>("bubble/words");
    words->setText("stretchy squishy sparkly");
    // One frame has to carry the change all the way: the text wraps at 200, its height sets the
    // words' rectangle, and that sets the bubble's, with 15 of padding on each side.
    Step();
    EXPECT_EQ(words->lineCount(), 3);
    EXPECT_THAT(Element("bubble")->size(), IsAt(230, words->preferredHeight() + 30));
    EXPECT_THAT(Element("fit")->size(), IsAt(768, 384));
    // Covering the parent takes its full height, 1136, and twice that in width, while fitting
    // inside takes its width.
    EXPECT_THAT(Element("cover")->size(), IsAt(2272, 1136));
}

TEST_F(CanvasLayoutTest, RectangleTweensCountFromTheAnchorAndBelongToTheObject) {
    LoadCanvas(R"(<Object name="button" at="70 70"><RectTransform anchor="TopLeft"/></Object>)");
    auto button = Element("button");
    tween::AnchorMoveY(button, -70, 0.5f);
    tween::AnchorMoveX(button, 30, 0.25f).Relative();
    StepSeconds(0.5f);
    // The relative tween adds 30 to the 70 that x started from, while the other goes to -70
    // itself.
    EXPECT_THAT(button->anchoredPosition(), IsAt(100, -70));

    tween::AnchorJump(button, {0, 0}, {.power = 50}, 0.5f);
    StepSeconds(0.5f);
    EXPECT_THAT(button->position(), IsAt(-3.84f, 5.68f));

    tween::SizeDelta(button, {10, 10}, 1);
    // Killing the object's tweens stops one that was started on its rectangle, so the size does
    // not change.
    tween::Kill(button->object());
    Step();
    EXPECT_THAT(button->size(), IsAt(100, 100));
}

}  // namespace
}  // namespace quillabo
