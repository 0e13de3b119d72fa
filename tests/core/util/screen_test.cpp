/*
 * Checks how screen edges are turned into world positions, and the components that pin, scale or
 * fit things to them. The edges come from the camera or, where one is named, from a canvas. The
 * tall screen, half as wide as it is high, makes a mix-up of width and height visible.
 */
#include "core/util/native2d_anchor.h"
#include "core/util/native2d_screen_util.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

struct ScreenAnchoringTest : WorldTest {
    ScreenAnchoringTest() : WorldTest({.screenSize = {500, 1000}}) {}

    /// With a view of 5 x 10 units around (3, 2).
    void LoadWithCamera(std::string objects) {
        Load(R"(<Object name="camera" at="3 2 -10"><Camera orthographicSize="5"/></Object>)" + objects);
    }
};

TEST_F(ScreenAnchoringTest, PointsFollowTheCameraWhileSizesCarryItsOffset) {
    LoadWithCamera("");
    // Half the view is 2.5 by 5, so the right edge is at 3 + 2.5 and the bottom at 2 - 5.
    EXPECT_THAT(Native2dScreenUtil::GetScreenMiddleRight(world), IsAt(5.5f, 2));
    EXPECT_THAT(Native2dScreenUtil::GetScreenBottomLeft(world), IsAt(0.5f, -3));
    // The size has the camera position taken off, so it equals the view's size only with the
    // camera at the origin.
    EXPECT_FLOAT_EQ(Native2dScreenUtil::GetScreenWidth(world), 5 - 3);
    EXPECT_FLOAT_EQ(Native2dScreenUtil::GetScreenHeight(world), 10 - 2);
}

TEST_F(ScreenAnchoringTest, AnAnchorKeepsItsDepthAndPinsOnlyAtFirstUnlessTold) {
    LoadWithCamera(R"(<Object name="once" at="0 0 4"><Native2dAnchor position="TOP_LEFT"/></Object>
        <Object name="always"><Native2dAnchor position="BOTTOM" updateAlways="true"/></Object>
        <Object name="stray" at="1 2 3"><Native2dAnchor updateAlways="true"/></Object>)");
    // A number that is no valid position must leave the object where it is, although it updates on
    // every frame.
    Find<Native2dAnchor>("stray")->position = static_cast<Native2dAnchor::Position>(9);
    Step();
    // The camera moves after the first frame. The first anchor keeps the old corner, (3 - 2.5, 2 +
    // 5), and its depth of 4, while the second follows to the new bottom edge.
    Find("camera")->setPosition({0, 0, -10});
    Step(2);
    EXPECT_THAT(Find("once")->position(), IsNear(Vec3(0.5f, 7, 4), 1e-4f));
    EXPECT_THAT(Find("always")->position(), IsAt(0, -5));
    EXPECT_THAT(Find("stray")->position(), IsNear(Vec3(1, 2, 3), 1e-4f));
}

TEST_F(ScreenAnchoringTest, ACanvasGivesItsCornersAndItsScale) {
    Load(R"(<Object name="panel" scale="0.02"><RectTransform size="200 100"/></Object>
        <Object name="camera"><Camera/></Object>
        <Object name="pin"><Native2dAnchor position="TOP_RIGHT" updateAlways="true" canvas="panel"/></Object>
        <Object name="layer"><Native2DLayerScaler referenceCanvas="panel"/></Object>)");
    Step();
    // The panel is 200 * 0.02 = 4 wide and 100 * 0.02 = 2 high around the origin, so its top right
    // corner is (2, 1).
    EXPECT_THAT(Find("pin")->position(), IsAt(2, 1));
    EXPECT_THAT(Find("layer")->localScale(), IsAt(2, 2));
}

TEST_F(ScreenAnchoringTest, FixWidthMakesTheDesignWidthFillTheScreen) {
    Load(R"(<Repeat fix="FixWidth | FixHeight"><Object name="{fix}"><Camera orthographicSize="5"/>
        <Native2dCamera2DSetting designWidth="1080" designHeight="1920" fixType="{fix}"/></Object></Repeat>)");
    // A width of 1080 pixels at 100 to the unit is 10.8. Fixing the height leaves the camera's
    // size of 5 untouched.
    EXPECT_FLOAT_EQ(Find<Camera>("FixWidth")->viewSize().x, 10.8f);
    EXPECT_FLOAT_EQ(Find<Camera>("FixHeight")->orthographicSize(), 5);
}

}  // namespace
}  // namespace quillabo
