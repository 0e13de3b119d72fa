// Where the next-step buttons, the adverts and the stored values fall in each recipe.
#include "support/pilot_test.h"

namespace quillabo {
namespace {

struct Stages {
    const char* level;
    /// N: the next-step button. A: an interstitial. C: the completed-recipe count. A digit: "CurrentLv".
    const char* expected;
};

class StagesTest : public PilotTest, public testing::WithParamInterface<Stages> {};

TEST_P(StagesTest, FallInOrder) {
    Start({.testAds = true}, {.goal = GetParam().level});
    ASSERT_TRUE(PlayUntil(LogKind::Scene, GetParam().level));
    const size_t first = session->trace().size();
    ASSERT_TRUE(Play());

    std::string seen;
    for (const pilot::TraceLine& line : std::span(session->trace()).subspan(first)) {
        if (line.text == "NextBtn") seen += 'N';
        if (line.text == "AdTypeInterstitialAds") seen += 'A';
        if (line.text == "lv_complete_count 1") seen += 'C';
        if (line.text.starts_with("CurrentLv")) seen += line.text.back();
    }
    EXPECT_EQ(seen, GetParam().expected);
    EXPECT_EQ(session->scene(), "Level4");
}

INSTANTIATE_TEST_SUITE_P(Recipes, StagesTest,
                         testing::Values(Stages{"Level1", "NAANCN2"}, Stages{"Level2", "NANACN3"},
                                         Stages{"Level3", "NANACN4"}),
                         [](const auto& info) { return info.param.level; });

}  // namespace
}  // namespace quillabo
