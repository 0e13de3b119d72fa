/*
 * Has pilot players go through the real game and checks what remains: saved progress, counts of
 * live things, and a hash of the run. Start sets up a session, and Visit then puts a new player on
 * it, so a series of visits plays on in the same world. The visits are asserted, because each
 * later step builds on them.
 */
#include "core/progress/progress_store.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_system.h"
#include "engine/tween/tweener.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class WholeGameTest : public PilotTest {
protected:
    [[nodiscard]] bool Visit(std::string goal, int operation = 1) {
        player.emplace(*session, pilot::PlayerOptions{.goal = std::move(goal), .operation = operation});
        return Play();
    }
};

TEST_F(WholeGameTest, OneSittingGoesThroughEverythingAndItsProgressIsKept) {
    TemporaryFolder data;
    Start({.dataFolder = data.path(), .testAds = true});
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(Visit(fmt::format("Level{}", level)));
        ASSERT_TRUE(Visit("Level4", level));
    }
    EXPECT_EQ(ProgressStore::instance(world()).GetLvCompleteCount(), 3);

    player.emplace(*session, pilot::PlayerOptions{.goal = "Story"});
    // Play stops once the popup is there, and the same player then carries on, so it has to get
    // past the popup to reach the map.
    ASSERT_TRUE(PlayUntil([&] { return bool(world().Find("RateUsPopUp")); })) << "it asks after every third recipe";
    ASSERT_TRUE(Play());
    EXPECT_EQ(session->scene(), "MapPage");

    // The same folder again, so the level read below must come from what the first session saved.
    Start({.dataFolder = data.path()});
    ASSERT_TRUE(PlayUntil(LogKind::Scene, "HomePage"));
    EXPECT_EQ(ProgressStore::instance(world()).currentLv, 4);
    // The folder is a local that goes when this body ends, before gtest would call TearDown
    // itself.
    TearDown();
}

TEST_F(WholeGameTest, TwentyRoundsLeaveNothingBehind) {
    Start({});
    std::map<int, std::array<size_t, 4>> firstCounts;
    for (int round = 0; round < 20; ++round) {
        // Recipes repeat every 3 rounds and operations every 8, so a pair would return only after
        // 24; all 20 rounds differ.
        const int level = round % 3 + 1;
        ASSERT_TRUE(Visit(fmt::format("Level{}", level)));
        ASSERT_TRUE(Visit("Level4", round % 8 + 1));
        player.reset();
        session->Step(20 * 60);  // for the last voice to end
        world().Step(/*draw=*/true);

        const std::array counts{world().entityCount(), static_cast<size_t>(world().Get<Graphics>().liveTextures()),
                                world().root().GetAllInChildren<AudioSource>(Among::All).size(),
                                world().Get<Tweener>().count()};
        // Counts are compared only between rounds of the same recipe. The first three rounds are
        // left out as warming up; then try_emplace stores a recipe's first counts and afterwards
        // returns those. For Level1, round 3 stores, and rounds 6, 9, 12, 15 and 18 compare.
        if (round >= 3) EXPECT_EQ(firstCounts.try_emplace(level, counts).first->second, counts) << "round " << round;
    }
}

TEST_F(WholeGameTest, TheSameSeedGivesTheSameRunDrawnOrNot) {
    auto hashOf = [&](uint64_t seed, bool draws) {
        Start({.scene = "Level2", .seed = seed, .draws = draws}, {.goal = "Level2", .style = pilot::Style::Clumsy});
        EXPECT_TRUE(PlayUntil([&] {
            // Reading the screen back is part of the drawn run, so the hash also shows that a
            // capture leaves the game unchanged.
            if (draws && world().frame() % 200 == 0) world().Get<RenderSystem>().CaptureScreen();
            return world().frame() == 5000;
        }));
        return session->Hash();
    };
    const uint64_t headless = hashOf(7, false);
    EXPECT_EQ(hashOf(7, true), headless);
    // Without this, a hash that ignored the run would pass the check above.
    EXPECT_NE(hashOf(8, false), headless);
}

}  // namespace
}  // namespace quillabo
