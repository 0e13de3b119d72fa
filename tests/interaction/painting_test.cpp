/*
 * Checks painting, coverage, sprite masks and screen captures mostly by the colours that end up on
 * the screen. The fixture supplies small pictures whose halves differ, so that one pixel tells
 * which part is shown. Painter and checker sit on the same object but keep separate state, so
 * every stroke is fed to both. The later tests load their own scenes and compare pixels before and
 * after a tween, a move or a second capture.
 */
#include "engine/canvas/raw_image.h"
#include "interaction/capture/screen_capture_rect.h"
#include "interaction/masks/sprite_mask_tweener.h"
#include "interaction/painter/paint_complete_checker.h"
#include "pointer_test.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

constexpr auto black = "#000000", red = "#ff0000", green = "#00ff00", blue = "#0000ff";

class PaintingTest : public PointerTest<PixelTest> {
protected:
    // At 100 pixels to the unit the flag spans -1 to 1 in both directions, and the pen is 0.4
    // wide, so a stroke reaches 0.2 to either side. Bitmap rows count from the bottom, which puts
    // the green pasted at y = 100 on top.
    PaintingTest() {
        Bitmap flag(200, 200, {0, 0, 255, 255}), half(200, 200);
        flag.Paste(Bitmap(200, 100, {0, 255, 0, 255}), 0, 100);
        half.Paste(Bitmap(100, 200, {255, 255, 255, 255}), 0, 0);
        SupplyPicture("flag.png", flag);  // Green above blue.
        SupplyPicture("left.png", half);
        SupplyPicture("pen.png", Bitmap(40, 40, {255, 255, 255, 255}));
    }
    // The checker's cells are 20 pixels wide over the opaque left half of left.png: 5 columns of
    // 10 rows make 50 points.
    void Canvas(std::string_view settings) {
        Stage(fmt::format(R"(<Object name="canvas">
            <RenderTexturePainter isAutoInit="true" sourceTexture="flag.png" penTex="pen.png" {}/>
            <PaintCompleteChecker checkData="left.png 20"/></Object>)",
                          settings));
        painter = Find<RenderTexturePainter>("canvas");
        checker = Find<PaintCompleteChecker>("canvas");
    }
    // Passes just the two ends; painter and checker fill in what lies between. EndDraw closes the
    // stroke, or the next one would be joined to it. The reverse flag concerns the checker alone
    // and gives covered points back.
    void Line(Vec2 from, Vec2 to, bool reverse = false) {
        for (Vec2 point : {from, to}) {
            painter->Drawing(OnScreen(point));
            checker->Drawing(OnScreen(point), nullptr, reverse);
        }
        painter->EndDraw();
        checker->EndDraw();
    }

    Ref<RenderTexturePainter> painter;
    Ref<PaintCompleteChecker> checker;
};

TEST_F(PaintingTest, EveryPaintTypePaintsAndErasesAlongItsStrokesOnly) {
    // Scribble uncovers the source picture, which is green in its upper half, while the other two
    // types lay down red.
    for (auto [type, ink] : {std::pair{"Scribble", green}, {"DrawLine", red}, {"None", red}}) {
        for (bool vector : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", type, vector));
            Canvas(fmt::format(R"(paintType="{}" useVectorGraphic="{}")", type, vector));
            Line({-0.8f, 0.5f}, {0.8f, 0.5f});
            // A line wrongly joining the first stroke's end (0.8, 0.5) to this start (-0.8, -0.9)
            // would pass through (0, -0.2), the point that must stay black.
            Line({-0.8f, -0.9f}, {-0.7f, -0.9f});
            EXPECT_THAT(PixelAt({0, 0.6f}), IsColor(ink));
            EXPECT_THAT(PixelAt({0, -0.2f}), IsColor(black));
            painter->setIsErase(true);
            // The eraser crosses the stroke at x = 0 and reaches 0.2 to each side, so the ink at x
            // = 0.5 has to survive.
            Line({0, 0}, {0, 0.9f});
            EXPECT_THAT(PixelAt({0, 0.6f}), IsColor(black));
            EXPECT_THAT(PixelAt({0.5f, 0.6f}), IsColor(ink));
        }
    }
}

TEST_F(PaintingTest, AnEraserStartsCoveredAndCanBeFadedFinishedAndMadeAgain) {
    // The picture is there from the start, limited by the mask to its opaque left half.
    Canvas(R"(isErase="true" maskTexture="left.png")");
    EXPECT_THAT(PixelAt({-0.5f, -0.5f}), IsColor(blue));
    EXPECT_THAT(PixelAt({0.5f, -0.5f}), IsColor(black));
    painter->setCanvasAlpha(0.5f);
    // Half of 255 over the black background is 128, or 80 in hexadecimal.
    EXPECT_THAT(PixelAt({-0.5f, -0.5f}), IsColor("#000080"));
    painter->ShowScribbleComplete();
    EXPECT_THAT(PixelAt({-0.5f, -0.5f}), IsColor(black));
    painter->Dispose();
    painter->Init();
    // The full blue also shows that neither the half alpha nor the finished state outlives Dispose
    // and Init.
    EXPECT_THAT(PixelAt({-0.5f, -0.5f}), IsColor(blue));
}

TEST_F(PaintingTest, CoverageFollowsTheStrokesAndIsWholeAgainInTheNextScene) {
    // The second round loads the same check data again; points removed in the first round must not
    // be missing from it.
    for (int round = 0; round < 2; ++round) {
        Canvas("");
        EXPECT_EQ(checker->remainingPoints().size(), 50u);
        Line({-0.5f, -1.1f}, {-0.5f, 1.2f});
        // The stroke runs along the column at x = -0.5 and takes its 10 cells: 10 / 50 = 0.2. Both
        // ends lie beyond the canvas, which must not cost the outermost cells.
        EXPECT_NEAR(checker->Progress(), 0.2f, 1e-5);
        // Going back over the lower half returns the 5 cells centred from -0.9 to -0.1, which
        // leaves 5 / 50 = 0.1.
        Line({-0.5f, -1.1f}, {-0.5f, 0}, true);
        EXPECT_NEAR(checker->Progress(), 0.1f, 1e-5);
    }
}

TEST_F(PaintingTest, AClickStampsOnceUnlessItIsOffTheCanvas) {
    Canvas(R"(paintType="DrawLine")");
    // At scale 2 the pen is 0.8 wide and reaches 0.4 from the click. It covers (-0.2, 0.8), which
    // the plain pen would miss, but not (0, 0.5).
    painter->ClickDraw(OnScreen({-0.5f, 0.5f}), nullptr, nullptr, 2);
    // The click is 0.05 outside the canvas. Were it stamped, the pen would reach in to x = 0.85
    // and colour the point at 0.95.
    painter->ClickDraw(OnScreen({1.05f, 0}));
    EXPECT_THAT(PixelAt({-0.2f, 0.8f}), IsColor(red));
    for (Vec2 point : {Vec2(0, 0.5f), Vec2(-0.5f, -0.5f), Vec2(0.95f, 0)}) EXPECT_THAT(PixelAt(point), IsColor(black));

    checker->ClickDraw(OnScreen({-0.5f, 0.5f}));
    EXPECT_EQ(checker->remainingPoints().size(), 49u);
    // A brush this large covers every remaining cell with one click, so the progress becomes
    // whole.
    checker->setBrushScale(20);
    checker->ClickDraw(OnScreen({-0.5f, 0}));
    EXPECT_EQ(checker->Progress(), 1);
}

TEST_F(PaintingTest, EmptyBrushesPalettesAndAreasEndQuietly) {
    // A brush or damping of zero gives a stroke nothing to advance by, and it must still come to
    // an end. The last setting is a palette with a single colour to choose from.
    for (auto settings : {R"(brushScale="0")", R"(drawLerpDamp="0")", R"(paintColorful="#00ff00")"}) {
        Canvas(fmt::format(R"(paintType="DrawColorfulLine" useVectorGraphic="false" {})", settings));
        Line({-1, 0}, {1, 0});
    }
    EXPECT_GT(painter->penColor.g, 0);
    // Data without points counts as fully covered, instead of dividing zero by zero.
    checker->checkData = std::make_shared<ScribbleCheckData>();
    checker->Reset();
    EXPECT_EQ(checker->Progress(), 1);
}

TEST_F(PaintingTest, TheCellsOfTheDataCanBeListedByTheirCentres) {
    Canvas("");
    const auto cells = checker->GetGridsDic();
    EXPECT_EQ(cells.size(), 50u);
    // The key is the cell's centre, x then y, each with its sign. The assertion guards the lookup
    // below, which needs the key to exist.
    ASSERT_TRUE(cells.contains("-0.1+0.5"));
    const Rect cell = cells.at("-0.1+0.5");
    EXPECT_THAT(cell.center(), IsAt(-0.1f, 0.5f));
    EXPECT_THAT(cell.size(), IsAt(0.2f, 0.2f));
    EXPECT_FALSE(cells.contains("0.1+0.5")) << "the right half is clear";

    checker->checkData = nullptr;
    EXPECT_THAT(checker->GetGridsDic(), IsEmpty());
}

TEST_F(PaintingTest, MasksShowSpritesThroughTheirWindows) {
    // Mask rectangles are x, y, width, height in the sprite's own units. The plain window goes
    // from the upper right quarter to the lower left one. The shaped sprite is doubled, so its
    // window "-1 0 2 1" covers world y from 0 to 2, and the mask texture then cuts away the right
    // half.
    Stage(R"(<Object name="plain" at="0 3"><Sprite image="flag.png" material="window"/>
               <SpriteMask maskMaterials="window" maskSize="0 0 1 1"/>
               <SpriteMaskTweener targetRect="-1 -1 1 1" tweenDelay="0.5"/></Object>
             <Object name="shaped" scale="2"><Sprite image="flag.png" material="shaped-window"/>
               <SpriteTextureRectMask maskMaterials="shaped-window" maskSize="-1 0 2 1" textureSize="-1 -1 2 2"
                                      maskTexture="left.png"/>
               <SpriteTextureRectMaskTweener targetRect="-1 -1 2 1"/></Object>)");
    EXPECT_THAT(PixelAt({0.5f, 3.5f}), IsColor(green));
    EXPECT_THAT(PixelAt({-0.5f, 2.5f}), IsColor(black));
    // Both settings must look alike here, since the window and the texture's rectangle span the
    // same width.
    for (bool bySize : {false, true}) {
        Find<SpriteTextureRectMask>("shaped")->isTextureMask = bySize;
        Step();
        EXPECT_THAT(PixelAt({-0.2f, 1.5f}), IsColor(green));
        EXPECT_THAT(PixelAt({0.2f, 1.5f}), IsColor(black));
        EXPECT_THAT(PixelAt({-1, -1}), IsColor(black));
    }
    Find<SpriteMaskTweener>("plain")->play();
    Find<SpriteTextureRectMaskTweener>("shaped")->play();
    // Long enough for the half second of delay and the tween that follows it.
    StepSeconds(1.6f);
    EXPECT_THAT(PixelAt({-0.2f, 1.5f}), IsColor(black));
    EXPECT_THAT(PixelAt({-1, -1}), IsColor(blue));
    EXPECT_THAT(PixelAt({0.5f, 3.5f}), IsColor(black));
    EXPECT_THAT(PixelAt({-0.5f, 2.5f}), IsColor(blue));
}

TEST_F(PaintingTest, CapturesOnlyItsTargetsAndMeasuresWhatIsLeft) {
    // The pen sprite, 3.6 units wide, lies over the flag in an ordinary view. It is not in the
    // capture list, so the flag's colours in the picture prove that it was left out.
    Stage(R"(<Object name="flag" layer="Touch"><Sprite image="flag.png"/></Object>
             <Object name="other" scale="9"><Sprite image="pen.png" sortingOrder="1"/></Object>
             <Object name="photo"><Sprite/><Camera enabled="false" cullingMask="ScreenShot" clearsBackground="false"/>
               <ScreenCaptureRect renderCamera="." captureSize="2 2" captureList="flag" outPutSprite="."/></Object>)");
    auto capture = Find<ScreenCaptureRect>("photo");
    Bitmap picture = capture->Capture()->ReadPixels();
    EXPECT_THAT(picture.at(100, 150), IsColor(green));
    EXPECT_THAT(picture.at(100, 50), IsColor(blue));
    // For the shot a target is moved to the layer that the capture camera sees; afterwards it has
    // to be on its own layer again.
    EXPECT_EQ(Find("flag")->layer, Layer::Touch);
    EXPECT_TRUE(Find<SpriteRenderer>("photo")->sprite());

    // The first measurement under a key becomes the reference for later ones. With the flag moved
    // by 1, half of it is outside the 2 by 2 capture, which gives 0.5.
    auto shareAt = [&](float x, const char* key) {
        Find("flag")->setPosition({x, 0, 0});
        return capture->CaculateTransparentPercent(key);
    };
    EXPECT_EQ(shareAt(0, "whole"), 1);
    EXPECT_NEAR(shareAt(1, "whole"), 0.5f, 0.01f);
    // Takes the reference while the flag is out of view. A reference of nothing must still lead to
    // a plain 1 afterwards.
    shareAt(3, "empty");
    EXPECT_EQ(shareAt(0, "empty"), 1);
}

TEST_F(PaintingTest, ACaptureGivesEachTargetItsLayerBackAndFeedsTheArrayReceiversOnce) {
    Stage(R"(<Object name="flag" layer="Touch"><Sprite image="flag.png"/>
               <Object name="star" layer="Zone"><Object name="tip" layer="UI"/></Object></Object>
             <Object name="single"><Sprite/></Object> <Object name="many"><Sprite/></Object>
             <Object name="photo"><Camera enabled="false" cullingMask="ScreenShot" clearsBackground="false"/>
               <ScreenCaptureRect renderCamera="." captureSize="2 2" captureList="flag, flag/star"
                                  outPutSprite="single" outPutSprites="many"/></Object>)");
    auto capture = Find<ScreenCaptureRect>("photo");
    auto shown = [&](const char* path) { return Find<SpriteRenderer>(path)->sprite(); };
    capture->Capture();
    // The star lies inside the flag, which has already taken it onto the capture layer when the star is listed.
    EXPECT_EQ(Find("flag")->layer, Layer::Touch);
    EXPECT_EQ(Find("flag/star")->layer, Layer::Zone);
    // The tip is not a target itself. It follows its parent and ends on the star's layer, not on
    // the UI layer it started with.
    EXPECT_EQ(Find("flag/star/tip")->layer, Layer::Zone);

    auto single = shown("single"), many = shown("many");
    capture->Capture();
    EXPECT_NE(shown("single"), single);
    // The single receiver gets a new sprite at each capture, while the array receivers keep the
    // one from the first.
    EXPECT_EQ(shown("many"), many);
    // Clearing the targets also lets the array receivers be fed once more.
    capture->ClearAllCaptureTarget();
    capture->AddCaptureTarget(Find("flag"));
    capture->Capture();
    EXPECT_NE(shown("many"), many);
}

TEST_F(PaintingTest, ASnapshotGoesToTheInterfaceAndThePainter) {
    Stage(R"(<Object name="flag"><Sprite image="flag.png"/></Object>
             <Object name="eat" active="false"><RenderTexturePainter/></Object>
             <Object name="Canvas" layer="UI"><Canvas/><Object name="pic"><RawImage/></Object>
               <Captrue captruCamers="Main Camera" canvas="." pic="pic" photoIn="pic" eatPic="eat"/></Object>)");
    // The snapshot is not relied on until one more step after the scene has started.
    Step();
    auto snapshot = Find<RawImage>("Canvas/pic")->texture();
    ASSERT_TRUE(snapshot);
    // The middle of the 768 by 1136 screen is (384, 568), so y = 600 is just above it, in the
    // green half.
    EXPECT_THAT(snapshot->ReadPixels().at(384, 600), IsColor(green));
    // The painter's object is inactive, yet it must receive the very same texture as the
    // interface.
    EXPECT_EQ(Find<RenderTexturePainter>("eat")->sourceTexture(), snapshot);
}

}  // namespace
}  // namespace quillabo
