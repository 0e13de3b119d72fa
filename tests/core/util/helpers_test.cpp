/*
 * Checks small helpers one by one: string cutting, rectangles, curves, shuffling, sprite copies,
 * positions, delayed calls and debug logging. The first tests call plain functions, while the last
 * three need a world for its scene, its clock and its log.
 */
#include "core/util/math_util.h"
#include "core/util/picture_extensions.h"
#include "core/util/string_extensions.h"
#include "core/util/transform_extensions.h"
#include "core/util/util.h"
#include "engine/device/native_bridge.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

TEST(StringHelpersTest, CutAtTheFirstOrLastSeparator) {
    using namespace StringExtensions;
    // Fields that a case leaves out are empty, so the shorter cases expect an empty result from
    // all four calls.
    struct Case {
        std::string_view text, separator, former, formerWith, latter, latterWith;
    };
    // A separator at the very start counts as not found, which is why ".a" gives nothing on either
    // side. With a separator of two characters the former part keeps one of them and the latter
    // part both.
    for (const Case& c : {Case{"a.b.c", ".", "a", "a.", "c", ".c"}, Case{"a::b", "::", "a", "a:", "b", "::b"},
                          Case{".a", "."}, Case{"abc", "."}, Case{"abc", ""}, Case{"", "."}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormerPart(c.text, c.separator), c.former);
        EXPECT_EQ(FormerPart(c.text, c.separator, true), c.formerWith);
        EXPECT_EQ(LatterPart(c.text, c.separator), c.latter);
        EXPECT_EQ(LatterPart(c.text, c.separator, true), c.latterWith);
    }
    EXPECT_EQ(StringExtention::UppercaseFirst("toolSalt"), "ToolSalt");
    EXPECT_EQ(FirstCharToUpper(""), "");
}

TEST(MathHelpersTest, RectanglesAreFlippedAndMustDoMoreThanTouch) {
    Rect flipped{1, 1, -1, -1}, overlapping{0.5f, 0.5f, 1, 1}, touching{1, 0, 1, 1};
    // Intersect turns the rectangle with negative size the right way round in place, as the next
    // check shows. The other rectangle at x = 1 shares only an edge with it, which is not enough.
    EXPECT_TRUE(MathUtil::Intersect(flipped, overlapping));
    EXPECT_EQ(flipped, (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(MathUtil::Intersect(flipped, touching));
}

TEST(MathHelpersTest, ACurveEndsAtItsThirdPoint) {
    // The third point is the end, and the second and fourth pull the curve. Halfway, x is (3 * 2 +
    // 2) / 8 = 1 and y is (3 * 4 + 3 * 4) / 8 = 3.
    auto at = [](float t) { return BesizerUtil::GetBezierPoint({0, 0}, {0, 4}, {2, 0}, {2, 4}, t); };
    EXPECT_THAT(at(0.5f), IsAt(1, 3));
    EXPECT_THAT(at(1), IsAt(2, 0));
}

TEST(MathHelpersTest, EveryOrderIsAboutAsLikelyAsAnyOther) {
    Random random;
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[MathUtil::RandomSort<int>({1, 2, 3}, random)];
    EXPECT_EQ(counts.size(), 6u);
    // Three items have six orders, so 6000 draws give about 1000 each. The standard deviation is
    // about 29, which makes 90 roughly three of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 90);
    EXPECT_THAT(MathUtil::RandomSort<int>({}, random), IsEmpty());
}

TEST(PictureHelpersTest, ASpritesCopyHoldsItsRegionAlone) {
    Bitmap sheet(4, 4);
    // The marked pixel is the first one of the region, so a copy taken from the wrong origin would
    // differ.
    sheet.at(2, 1) = {255, 0, 0, 255};
    auto sprite = Sprite::Create(std::make_shared<Texture>(sheet), Rect{2, 1, 2, 3});
    EXPECT_TRUE(SpriteExtensions::ToTexture2D(*sprite)->ReadPixels() == sheet.Crop({2, 1, 2, 3}));
}

using UtilTest = WorldTest;

TEST_F(UtilTest, PositionSettersChangeOneCoordinateInTheirOwnSpace) {
    Load(R"(<Object name="parent" at="10 10" scale="2"><Object name="child" at="1 2 3"/></Object>)");
    auto child = Find("parent/child");
    // The inner call moves the local y from 2 to 2.5 and returns the object. The outer one works
    // in world space: x goes from 12 to 14, which under a parent at 10 with scale 2 is local 2.
    SetPositionXOffset(SetLocalPositionYOffset(child, 0.5f), 2);
    EXPECT_THAT(child->localPosition(), IsNear(Vec3(2, 2.5f, 3), 1e-4f));
}

TEST_F(UtilTest, ADelayedCallWaitsInGameTime) {
    bool called = false;
    auto runner = world.Create("runner")->Add<Component>();
    // An empty callback must be tolerated when its time comes.
    runner->Run(Util::DelayCall(0.1f, {}));
    runner->Run(Util::DelayCall(0.5f, [&] { called = true; }));
    world.timeScale = 0.5f;
    // Half a second of game time at half speed lasts one second, or 60 frames.
    EXPECT_EQ(StepUntil([&] { return called; }), 60);
}

TEST_F(UtilTest, LoggingAsksForTheDebugFlagAtEveryCall) {
    bool debug = false;
    // The flag is captured by reference, so changing it between the rounds changes the answer
    // without publishing again.
    world.Get<NativeBridge>().Publish(NativeBridge::playerClass, "currentActivity", [&](auto, auto) { return debug; });
    for (bool on : {false, true}) {
        debug = on;
        Util::LogColor(world, on ? "loud" : "quiet", Color{1, 0, 0.5f, 1});
        Util::LogError(world, on ? "loud" : "quiet");
    }
    EXPECT_THAT(Logged(LogKind::Info), Contains(HasSubstr("<color")).Times(1));
    // Channels are written as two hex digits each and rounded: 0.5 * 255 = 127.5 becomes 80.
    EXPECT_THAT(Logged(LogKind::Info), Contains("<color=#FF0080FF>loud</color>"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("loud")));
}

}  // namespace
}  // namespace quillabo
