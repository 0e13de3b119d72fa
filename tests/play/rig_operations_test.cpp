// The two operations that bring a rig of their own: decorating and rolling, and the two-hand pull.
#include "core/bone2d/armature.h"
#include "shell/widgets/dy_icon_atlas.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

using Rolling = PilotTest;
using TwoHands = PilotTest;

// The click is raised on the tray's own event, not tapped on screen, so it reaches the listeners
// even when the tray can no longer be touched.
TEST_F(Rolling, TheDecorationIsThatOfTheSlimeAndIsFinalOnceTheTrayLeaves) {
    Start({.scene = "Level4", .slime = 1}, {.goal = "Level4", .operation = 3});
    ASSERT_TRUE(PlayUntil(LogKind::Press, "icon_3"));
    auto icons = world().FindWithTag("Choices")->Require<DyIconAtlas>();
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "op3SlimeVo"));

    icons->onIconClick.Raise(icons->object().Child(0));
    // The displays are counted in blocks of 15 per slime. Slime 1 starts at 15 and icon_3, the
    // third choice, adds 2. Had the late click on the first icon counted, this would be 15 + 0.
    EXPECT_EQ(world().FindComponent<Armature>()->GetSlot("lv1_1")->displayIndex(), 15 + 2);
    EXPECT_TRUE(Play());
}

TEST_F(Rolling, PointsFollowNoFurtherThanTheirLimitAndAllComeHome) {
    Start({.scene = "Level4"}, {.goal = "Level4", .operation = 3});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "op3SlimeVo"));
    // The automatic player has to go first, or it would move the pointer as well. The 90 frames
    // let the points settle before their rest positions are recorded.
    player.reset();
    session->Step(90);

    const auto& points = world().FindComponent<Armature>()->bones;
    std::vector<Vec3> rest;
    for (const auto& point : points) rest.push_back(point->position());
    auto furthest = [&] {
        float distance = 0;
        for (size_t i = 0; i < rest.size(); ++i)
            distance = std::max(distance, glm::distance(points[i]->position(), rest[i]));
        return distance;
    };

    pilot::Finger finger(world());
    Do(finger.Press(world().Find("roller")->position()));
    Do(finger.Slide({0, 0.5f}));
    session->Step(60);
    // Both bounds are on the largest distance: above 0.4 some point did follow the finger, and
    // below 0.5 none went that far.
    EXPECT_GT(furthest(), 0.4f);
    EXPECT_LT(furthest(), 0.5f);
    Do(finger.Lift());
    session->Step(40);
    EXPECT_LT(furthest(), 0.001f);
}

TEST_F(TwoHands, APulledSlimeSagsAndThinsAndLooksPulledAfterTheSecondTime) {
    Start({.scene = "Level4", .slime = 2}, {.goal = "Level4", .operation = 5});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "op5SlimeVo"));
    player.reset();
    auto slot = world().FindComponent<Armature>()->GetSlot("slime");
    auto middle = world().Find("slime7");
    const Vec2 grip = world().Find("leftDrag")->position();

    pilot::Finger finger(world());
    // One pass is one full pull with the left hand. The display is read after the release, once
    // the middle is back at grip height: 4 after the first pull, 5 after the second.
    for (int display : {4, 5}) {
        Do(finger.Press(grip));
        Do(finger.Slide(grip - Vec2(1.5f, 0)));
        session->Step(90);
        EXPECT_LT(middle->position().y, grip.y - 0.5f);
        EXPECT_LT(middle->localScale().y, 0.6f);
        Do(finger.Lift());
        session->Step(120);
        EXPECT_NEAR(middle->position().y, grip.y, 0.05f);
        EXPECT_EQ(slot->displayIndex(), display);
    }
}

}  // namespace
}  // namespace quillabo
