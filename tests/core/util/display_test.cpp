/*
 * Checks two components that show one item chosen by index: one switches between child objects,
 * the other between sprites of a list. An index can be written to a field, which takes effect on a
 * later frame, or passed to a method. An index outside the range shows nothing.
 */
#include "core/util/display_objects.h"
#include "core/util/display_sprite_frames.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using DisplaySwitcherTest = WorldTest;

TEST_F(DisplaySwitcherTest, ShowsOneChildAtOnceWhenCalledAndNextFrameWhenWritten) {
    Load(R"(<Object name="lid"><DisplayObjects/>
        <Object name="a" active="false"/><Object name="b"/><Object name="c" active="false"/></Object>)");
    auto lid = Find<DisplayObjects>("lid");
    // Joins the names of the active children, so two shown at once would be noticed.
    auto shown = [&] {
        std::string names;
        for (Object& child : lid->object().children()) names += child.activeSelf() ? child.name : "";
        return names;
    };
    Step();
    // The component takes its index from the scene: b, the child at 1, was the active one.
    EXPECT_EQ(lid->displayIndex, 1);
    lid->displayIndex = 2;
    EXPECT_EQ(shown(), "b");
    Step();
    EXPECT_EQ(shown(), "c");
    // The switch is checked without a step in between. Both -1 and 3 lie outside the three
    // children and hide them all.
    for (auto [index, expected] : {std::pair(-1, ""), {0, "a"}, {3, ""}}) {
        lid->ChangeDisplayWithIndex(index);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(DisplaySwitcherTest, FramesGoToBothOutputsAndAnIndexOutsideTheListClearsThem) {
    Load(R"(<Object name="o"><Sprite/><Image/>
        <DisplaySpriteFrames displaySpriteList="common/hand, common/white" displayIndex="1"/></Object>
        <Object name="none"><Sprite image="common/hand"/><DisplaySpriteFrames displayIndex="4"/></Object>)");
    Step(2);
    auto renderer = Find<SpriteRenderer>("o");
    auto image = Find<Image>("o");
    EXPECT_EQ(renderer->sprite()->name(), "common/white");
    // The image also takes on the size of the sprite.
    EXPECT_EQ(image->rectTransform().size(), renderer->sprite()->size());
    // With an empty list the component leaves the sprite from the scene alone, even though its
    // index is 4.
    EXPECT_TRUE(Find<SpriteRenderer>("none")->sprite());

    Find<DisplaySpriteFrames>("o")->changeDisplayWithIndex(5);
    Step();
    EXPECT_FALSE(renderer->sprite() || image->sprite());
}

}  // namespace
}  // namespace quillabo
