/*
 * Asks the physics which colliders lie at a point, in a circle, in a box or along a ray, and
 * checks both the hits and their order. Scenes come from markup, and the queries run straight
 * after loading or changing them, with no step between. Most probes sit just inside or just
 * outside an edge, so a rough bounding-box answer would fail. The results go into one list, hits,
 * that the fixture shares between queries.
 */
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

// A cup with walls and floor one unit thick; its hollow spans x -1 to 1 and y 1 to 2 and is open
// at the top.
constexpr std::string_view cup = R"(<PolygonCollider points="-2 2, -2 0, 2 0, 2 2, 1 2, 1 1, -1 1, -1 2"/>)";

class QueriesTest : public WorldTest {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit->name());
        return names;
    }

    Physics& physics = world.Get<Physics>();
    ColliderList hits;
};

TEST_F(QueriesTest, PointsAreExactUnderEveryTransform) {
    struct Case {
        std::string_view pose, collider;
        Vec2 inside, outside;
    };
    // Turned by 90 degrees, the box with offset 1 covers x -0.5 to 0.5 and y 0 to 2. Turned by 60
    // about the upright axis, a width of 4 shows as 4 * 0.5 = 2, so the edge is at 1. The point
    // (0.45, 1.95) is within the capsule's rectangle but 0.64 from the centre of its cap, whose
    // radius is 0.5.
    const Case cases[] = {
        {"", R"(<BoxCollider size="2 1"/>)", {1, 0.5f}, {1.001f, 0}},
        {R"(angle="90")", R"(<BoxCollider size="2 1" offset="1 0"/>)", {0.4f, 1.9f}, {1, 0}},
        {R"(scale="-1 1")", R"(<BoxCollider offset="2 0"/>)", {-2, 0}, {2, 0}},
        {R"(rotation="0 60 0")", R"(<BoxCollider size="4 1"/>)", {0.99f, 0}, {1.01f, 0}},
        {R"(scale="4 1")", "<CircleCollider/>", {1.99f, 0}, {0, 0.51f}},
        {"", R"(<CapsuleCollider size="1 4"/>)", {0.49f, 1.5f}, {0.45f, 1.95f}},
        {"", R"(<CapsuleCollider size="4 1"/>)", {1.99f, 0}, {0, 0.51f}},
        {"", cup, {1.5f, 1}, {0, 1.5f}},
    };
    for (const Case& c : cases) {
        Load(fmt::format(R"(<Object name="it" {}>{}</Object>)", c.pose, c.collider));
        for (auto [point, expected] : {std::pair(c.inside, true), {c.outside, false}}) {
            SCOPED_TRACE(fmt::format("{} {} at {} {}", c.pose, c.collider, point.x, point.y));
            EXPECT_EQ(bool(physics.OverlapPoint(point)), expected);
            // A circle of radius zero must agree with the point query.
            physics.OverlapCircleAll(point, 0, hits);
            EXPECT_EQ(!hits.empty(), expected);
        }
    }
}

TEST_F(QueriesTest, CirclesAndBoxesRespectAHollow) {
    Load(fmt::format(R"(<Object name="cup">{}</Object>)", cup));
    // The comma runs the query first, then turns the filled list into whether anything was hit.
    auto circle = [&](Vec2 at, float radius) { return physics.OverlapCircleAll(at, radius, hits), !hits.empty(); };
    auto box = [&](Vec2 size, float angle) {
        return physics.OverlapBoxAll({0, 1.8f}, size, angle, hits), !hits.empty();
    };

    // From (0, 1.8) the floor of the hollow is 0.8 away and the walls are 1 away, so 0.79 misses
    // and 0.81 touches.
    EXPECT_FALSE(circle({0, 1.8f}, 0.79f));
    EXPECT_TRUE(circle({0, 1.8f}, 0.81f));
    EXPECT_FALSE(box({1.9f, 0.2f}, 0));
    // Upright, the box reaches down 0.95 to 0.85, below the floor's top at 1.
    EXPECT_TRUE(box({1.9f, 0.2f}, 90));
    EXPECT_TRUE(box({9, 0.2f}, 0)) << "across both walls, with no corner inside";
    EXPECT_TRUE(box({9, 9}, 0)) << "all around it";
}

TEST_F(QueriesTest, HitsComeNearestFirstThenTopmostAndFollowChangesAtOnce) {
    Load(R"(<Object name="far" at="0 0 200"> <BoxCollider/> </Object>
            <Object name="under"> <BoxCollider/> <Object name="child"> <BoxCollider/> </Object> </Object>
            <Object name="near" at="0 0 -1" layer="Touch"> <BoxCollider/> </Object>
            <Object name="over"> <BoxCollider/> </Object>
            <Object name="shrunk" scale="0"> <BoxCollider/> </Object>
            <Object name="off"> <BoxCollider enabled="false"/> </Object>)");
    // Switching under off and on again must not move it or its child in the order of hits.
    Find("under")->SetActive(false);
    Find("under")->SetActive(true);
    physics.OverlapPointAll({0, 0}, hits);
    // Smaller depth comes first: near at -1, then those at 0 with the later in the hierarchy
    // first, then far at 200. The collider at scale zero and the disabled one don't appear.
    EXPECT_THAT(Names(), ElementsAre("near", "over", "child", "under", "far"));

    Find("under")->setPosition({3, 0, 0});
    // near drops out by its layer and far by its depth beyond 100; under and its child have just
    // moved 3 away.
    physics.OverlapCircleAll({0, 0}, 1, hits, {Layer::Default, 100});
    EXPECT_THAT(Names(), ElementsAre("over"));
    EXPECT_EQ(Find<Collider>("under/child")->bounds(), Rect::Around({3, 0}, {1, 1}));
}

TEST_F(QueriesTest, ARayListsWhatItMeetsInOrder) {
    // ball reaches down to -0.05 and so crosses the ray, while missed ends at 0.05 above it.
    // beyond starts at 6.5, past the ray's end at 6. box has the smallest depth but still comes
    // last, since distance along the ray decides.
    Load(R"(<Object name="box" at="5 0 -1"> <BoxCollider/> </Object>
            <Object name="ball" at="1 0.45"> <CircleCollider/> </Object>
            <Object name="pill" at="3 0"> <CapsuleCollider size="1 4"/> </Object>
            <Object name="missed" at="2 0.55"> <CircleCollider/> </Object>
            <Object name="behind" at="-2 0"> <CircleCollider/> </Object>
            <Object name="beyond" at="7 0"> <BoxCollider/> </Object>)");
    physics.RaycastAll({0, 0}, {6, 0}, hits);
    EXPECT_THAT(Names(), ElementsAre("ball", "pill", "box"));
    // A ray without length acts as a point, here one inside the pill.
    physics.RaycastAll({3, 1}, {3, 1}, hits);
    EXPECT_THAT(Names(), ElementsAre("pill"));
}

}  // namespace
}  // namespace quillabo
