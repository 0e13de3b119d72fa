/*
 * Draws canvases into a bitmap and judges them by their pixels, in canvas pixels from the middle
 * of the screen with y upwards. Seen asks for the colour at one point, and Extent finds the box
 * that a colour covers, so the scenes use plain, distinct colours. An element without a size of
 * its own is 100 by 100, which the expected boxes rest on.
 */
#include "canvas_test.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

struct CanvasDrawingTest : WithCanvas<PixelTest> {
    Pixel Seen(float x, float y) { return PixelAt(Vec2(x, y) / pixelsPerUnit); }

    /// The box around all pixels of that colour, from the middle of the screen.
    Rect Extent(std::string_view color) {
        Bitmap screen = Screen();
        Pixel wanted = Pixel::From(ParseColor(color));
        // The box starts inside out, so the first match sets both corners; with no match it stays
        // infinite and equals no expected box.
        Vec2 low(INFINITY), high(-INFINITY);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.at(x, y) != wanted) continue;
                low = glm::min(low, Vec2(x, y));
                // The far edge of a pixel is one further on, so a single pixel gives a box of size
                // 1 rather than 0.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return Rect::Between(low - At(0, 0), high - At(0, 0));
    }
};

// The two squares overlap from 0 to 50, and the point at 25 shows which was drawn last. Nested
// groups multiply their alpha: 0.5 * 0.5 leaves a quarter of white, and 255 / 4 rounds to 64,
// which is 40 in hexadecimal.
TEST_F(CanvasDrawingTest, DrawsInHierarchyOrderWhateverTheDepthAndFadesGroupsTogether) {
    LoadCanvas(R"(<Object name="first" at="0 0 -50"><Image color="#ff0000"/></Object>
                  <Object name="second" at="50 0"><Image color="#00ff00"/></Object>
                  <Object at="0 200"><CanvasGroup alpha="0.5"/><Object><CanvasGroup alpha="0.5"/><Image/></Object></Object>)");
    EXPECT_THAT(Seen(25, 0), IsColor("#00ff00"));
    EXPECT_THAT(Seen(0, 200), IsColor("#404040"));
    EXPECT_EQ(world.Get<RenderSystem>().stats().drawCalls, 1);

    Element<Object>("first")->SetAsLastSibling();
    EXPECT_THAT(Seen(25, 0), IsColor("#ff0000"));
    // So far away the canvas is no longer drawn by the camera, and the background shows.
    Element<Canvas>("")->planeDistance = 10000;
    EXPECT_THAT(Seen(25, 0), IsColor("#000000"));
}

TEST_F(CanvasDrawingTest, FillsFromEachSideAndLikeAClock) {
    LoadCanvas(R"(<Object name="bar"><Image type="Filled" fillAmount="0.25"/></Object>)");
    using enum Image::FillOrigin;
    // A quarter of the square is a strip 25 wide along the named side; the radial fill runs
    // clockwise from the top, so its quarter is the upper right.
    const std::pair<Image::FillOrigin, Rect> cases[] = {{Left, {-50, -50, 25, 100}},
                                                        {Right, {25, -50, 25, 100}},
                                                        {Bottom, {-50, -50, 100, 25}},
                                                        {Top, {-50, 25, 100, 25}},
                                                        {Radial, {0, 0, 50, 50}}};
    for (auto [origin, expected] : cases) {
        Element<Image>("bar")->fillOrigin = origin;
        EXPECT_EQ(Extent("#ffffff"), expected) << EnumName(origin);
    }
}

TEST_F(CanvasDrawingTest, ASlicedPictureKeepsItsCornersAsItStretches) {
    LoadCanvas(R"(<Object name="plate"><Image image="common/plate"/></Object>)");
    auto corner = [&](Vec2 size) {
        Element("plate")->setSize(size);
        // The lower left corner of a centred plate is half its size away from the middle, so the
        // crop follows the corner as the plate grows.
        glm::ivec2 low = At(0, 0) - size / 2.0f;
        return Screen().Crop({low.x, low.y, 60, 60});
    };
    Bitmap native = corner({180, 180}), stretched = corner({600, 400});
    // A corner of one flat colour would make the comparison below meaningless.
    EXPECT_NE(native.at(0, 0), native.at(59, 59));
    for (int i = 0; i < 60; ++i) EXPECT_NEAR(stretched.at(i, i).r, native.at(i, i).r, 4) << i;
}

TEST_F(CanvasDrawingTest, MasksCutTheirChildrenAndNothingAfterThem) {
    Bitmap leftHalf(100, 100);
    leftHalf.Paste(Bitmap(50, 100, {255, 255, 255, 255}), 0, 0);
    SupplyPicture("half.png", leftHalf);
    LoadCanvas(R"(<Repeat y="0 | 200" shaped="false | true" color="#ff0000 | #00ff00">
                    <Object at="0 {y}"><Image image="half.png"/><Mask shaped="{shaped}" showMaskGraphic="false"/>
                      <Object><RectTransform size="400 40"/><Image color="{color}"/></Object>
                    </Object></Repeat>
                  <Object at="0 -200"><Image color="#0000ff"/></Object>)");
    // The bar is 400 wide. The plain mask cuts it to its rectangle of 100, the shaped one to the
    // 50 columns that the picture fills.
    EXPECT_EQ(Extent("#ff0000"), (Rect{-50, -20, 100, 40}));
    EXPECT_EQ(Extent("#00ff00"), (Rect{-50, 180, 50, 40}));
    // This point lies in the picture's white half but above the bar, so it is black only if the
    // mask's own graphic stays hidden.
    EXPECT_THAT(Seen(-25, 40), IsColor("#000000"));
    EXPECT_THAT(Seen(0, -200), IsColor("#0000ff"));
}

TEST_F(CanvasDrawingTest, TextIsAlignedColouredByItsTagsAndOutlinedInOneCall) {
    LoadCanvas(R"(<Object name="label"><RectTransform size="400 300"/>
        <Text text="H&lt;color=#00ff00>H" fontSize="80" color="#ff0000" outline="6" alignment="TopLeft"/></Object>)");
    Rect first = Extent("#ff0000"), second = Extent("#00ff00"), rim = Extent("#ffffff");
    EXPECT_EQ(world.Get<RenderSystem>().stats().drawCalls, 1);
    // The label's upper left corner is at (-200, 150); the letter starts a little inside it, hence
    // the wide tolerance of 8.
    EXPECT_THAT(Vec2(first.x, first.max().y), IsAt(-195, 128, 8));
    EXPECT_GT(second.x, first.max().x);
    // The outline of 6 must reach that far beyond the red letter to the left and below.
    EXPECT_THAT(rim.min(), IsNear(first.min() - 6.0f, 2.0f));

    Element<Text>("label")->alignment = Alignment::BottomRight;
    Rect moved = Extent("#00ff00");
    EXPECT_THAT(Vec2(moved.max().x, moved.y), IsAt(195, -130, 8));
}

TEST_F(CanvasDrawingTest, TheSampleDialogClosesAndOpensAgain) {
    world.Get<Scenes>().LoadNow("Canvas");
    Step();
    SaveShot("canvas");
    Pixel open = Seen(-250, 100);
    TapScreen(At(0, -95));
    EXPECT_NE(Seen(-250, 100), open);
    // Unlike the tap before, this one is given from the corner of the screen, not from its middle.
    TapScreen({70, 1066});
    EXPECT_EQ(Seen(-250, 100), open);
}

}  // namespace
}  // namespace quillabo
