#include "engine/device/preferences.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>

#include "engine/assets/content.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

class PreferencesTest : public WorldTest {
protected:
    const std::filesystem::path file = dataFolder.path() / "preferences.txt";
};

TEST_F(PreferencesTest, SavedValuesAreThereInTheNextRun) {
    auto& preferences = world.Get<Preferences>();
    preferences.SetInt("audio", 0);
    preferences.SetInt("CurrentLv", -3);
    preferences.Save();

    Preferences next(world);
    EXPECT_EQ(next.GetInt("audio", 1), 0);
    EXPECT_EQ(next.GetInt("CurrentLv"), -3);
    EXPECT_EQ(next.GetInt("unknown", 7), 7);
    EXPECT_THAT(Logged(LogKind::Pref), ElementsAre("audio 0", "CurrentLv -3"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndNoneOfItIsUsed) {
    for (std::string text : {"", "audio=0\n", "audio=0\nlevel=x\nend\n", "audio=0\n???\nend\n"}) {
        std::ofstream(file) << text;
        EXPECT_EQ(Preferences(world).GetInt("audio", 1), 1);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), text);
    }
}

TEST_F(PreferencesTest, ADiskThatRefusesIsReportedOnceAndPlayGoesOn) {
    Preferences preferences(world);
    std::filesystem::create_directory(file);
    for (int value : {1, 2}) {
        preferences.SetInt("level", value);
        preferences.Save();
    }
    EXPECT_EQ(preferences.GetInt("level"), 2);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(PreferencesTest, AKillInMidSaveLeavesAWholeFile) {
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences preferences(world);
            for (int count = 1;; ++count, preferences.Save())
                for (auto key : {"first", "last"}) preferences.SetInt(key, count);
        }
        usleep(1000 + 300 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences survivor(world);
        EXPECT_EQ(survivor.GetInt("first"), survivor.GetInt("last"));
    }
}

}  // namespace
}  // namespace quillabo
