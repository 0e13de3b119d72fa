/*
 * Checks the arithmetic that fits a portrait screen into a display of another shape and maps
 * window points back to it.
 */
#include "host/letterbox.h"

#include "support/world_test.h"

namespace quillabo {
namespace {

TEST(Letterbox, ADisplayGetsTheNearestShapeThatTheBackgroundsFill) {
    EXPECT_EQ(ScreenSizeFor({1920, 1080}), glm::ivec2(852, 1136));
    EXPECT_EQ(ScreenSizeFor({1080, 1920}), glm::ivec2(768, 1365));
    EXPECT_EQ(ScreenSizeFor({1000, 3000}), glm::ivec2(768, 1664));
}

TEST(Letterbox, PointsAreMeasuredFromTheScreenNotTheBars) {
    const glm::ivec2 screen(768, 1136), wide(1000, 568), tall(384, 1000);
    // The scale is 568 / 1136 = 0.5, so the bars are (1000 - 384) / 2 = 308 pixels wide.
    EXPECT_EQ(Letterbox(screen, wide), (PixelRect{308, 0, 384, 568}));
    EXPECT_EQ(Letterbox(screen, tall), (PixelRect{0, 216, 384, 568}));
    EXPECT_THAT(WindowToScreen({0.308f, 0}, screen, wide), IsAt(0, 1136));
    EXPECT_THAT(WindowToScreen({1, 0.784f}, screen, tall), IsAt(768, 0));
}

}  // namespace
}  // namespace quillabo
