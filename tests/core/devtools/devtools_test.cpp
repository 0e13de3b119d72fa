/*
 * Tests the on-screen debug console and runs the sample scene of the developer tools. Messages go
 * in through static calls on the world and are read back as the text of numbered line objects or
 * as green pixels on the screen.
 */
#include "core/devtools/debug_console.h"
#include "engine/canvas/text.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

struct DevToolsTest : PixelTest {
    Ref<Text> Line(int index) { return world.Find(fmt::format("DebugGUI({})", index))->Require<Text>(); }

    /// How many pixels of the console's plain green there are in a part of the screen.
    auto GreenIn(PixelRect area) { return std::ranges::count(Screen().Crop(area).pixels(), Pixel{0, 255, 0, 255}); }
};

TEST_F(DevToolsTest, TheConsoleShowsTheNewestMessagesForAWhile) {
    Load(R"(<Object name="console"><DebugConsole maxMessages="2" clearInterval="1"/></Object>)");
    DebugConsole::Log(world, "one");
    DebugConsole::Log(world, "two");
    DebugConsole::Log(world, "three", "error");
    EXPECT_EQ(Line(0)->text(), "two");
    EXPECT_EQ(Line(1)->color(), (Color{1, 0, 0}));

    // One interval removes one message, not all of them: three is still there when four arrives.
    StepSeconds(1.1f);
    EXPECT_EQ(Line(0)->text(), "");
    DebugConsole::Log(world, "four");
    EXPECT_EQ(Line(0)->text(), "three");

    DebugConsole::Clear(world);
    DebugConsole::isVisible(world) = false;
    DebugConsole::Log(world, "five");
    EXPECT_EQ(Line(0)->text(), "");
}

TEST_F(DevToolsTest, TheConsoleAppearsAtTheTopLeftAndIsDraggedByItsFirstLine) {
    Load(R"(<Object name="camera"><Camera/></Object>)");
    // The scene holds no console, so logging has to bring one about.
    DebugConsole::Log(world, "Hello, slime");
    Step();
    const PixelRect corner{0, 1080, 200, 56}, middle{400, 460, 200, 56};
    EXPECT_GT(GreenIn(corner), 50);

    PressScreen({30, 1102});
    // Dragging from (30, 1102) shifts the text 370 to the right and 602 down, from the corner into
    // the middle area. The move after the release must not shift it again.
    MoveScreen({400, 500});
    Release();
    MoveScreen({100, 100});
    EXPECT_EQ(GreenIn(corner), 0);
    EXPECT_GT(GreenIn(middle), 50);
}

TEST_F(DevToolsTest, TheSampleRuns) {
    world.Get<Scenes>().LoadNow("DevTools");
    StepSeconds(1.2f);
    SaveShot("dev-tools");
    EXPECT_TRUE(world.Find("icons/icon_6"));
    EXPECT_EQ(Line(0)->text(), "OnBecameVisible");
    EXPECT_EQ(Line(4)->text(), "OnBecameInvisible");

    const auto& rope = Find<LineRenderer>("rope")->positions;
    EXPECT_THAT(rope.front(), IsNear(Vec2(Find("handle")->position()), 0.1f));
    EXPECT_LT(rope.back().y, rope.front().y - 1);
    // Neighbouring points must keep their spacing, so the rope hangs without stretching.
    for (size_t i = 1; i < rope.size(); ++i) EXPECT_NEAR(glm::distance(rope[i - 1], rope[i]), 0.4f, 0.1f);
}

}  // namespace
}  // namespace quillabo
