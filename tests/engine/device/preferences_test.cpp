/*
 * Exercises saving and loading of integer preferences against a real file in the test's data
 * folder, including damage, a refused write and processes killed while saving. The file is lines
 * of key=value closed by a line saying end, and a save goes through a draft named after the file
 * plus a process id. A new Preferences object stands for the next run of the game, since
 * constructing one reads the file and clears stale drafts. Two tests fork real processes, so they
 * depend on POSIX calls.
 */
#include "engine/device/preferences.h"

#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>

#include "engine/assets/content.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

class PreferencesTest : public WorldTest {
protected:
    /// The names in the data folder besides the file itself.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        // The directory iterator promises no order, so the names are sorted to make comparisons
        // repeatable.
        std::ranges::sort(names);
        return names;
    }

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
    // Only the two writes are logged, in the order they were made; loading and reading add
    // nothing.
    EXPECT_THAT(Logged(LogKind::Pref), ElementsAre("audio 0", "CurrentLv -3"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndNoneOfItIsUsed) {
    // In turn: an empty file, one without its closing end, a value that is no number, and a line
    // that is no pair. Three of them hold a readable audio=0, yet the default 1 must come back.
    for (std::string text : {"", "audio=0\n", "audio=0\nlevel=x\nend\n", "audio=0\n???\nend\n"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the file is loaded.
        std::ofstream(file) << text;
        EXPECT_EQ(Preferences(world).GetInt("audio", 1), 1);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), text);
    }
}

TEST_F(PreferencesTest, ADiskThatRefusesIsReportedOnceAndPlayGoesOn) {
    Preferences preferences(world);
    // A folder in the file's place makes writing fail. It is made after the constructor has run,
    // so loading doesn't meet it.
    std::filesystem::create_directory(file);
    for (int value : {1, 2}) {
        preferences.SetInt("level", value);
        preferences.Save();
    }
    EXPECT_EQ(preferences.GetInt("level"), 2);
    // Two saves fail but only one problem is expected, and the value in memory still moves on to
    // 2.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(PreferencesTest, AKillInMidSaveLeavesAWholeFile) {
    std::mt19937 random(std::random_device{}());
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        int saving[2];
        // The pipe tells the parent when the child's first save is done: read returns 0 once the
        // last write end is closed. The parent must therefore close its own write end first, or it
        // would wait forever.
        ASSERT_EQ(pipe(saving), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences preferences(world);
            // The child saves until it is killed, so it never returns into the test runner.
            for (int count = saved + 1;; ++count) {
                // Both keys get the same number before each save, so a file mixed from two saves
                // would show up as first differing from last.
                for (auto key : {"first", "last"}) preferences.SetInt(key, count);
                preferences.Save();
                if (count == saved + 1) close(saving[1]);
            }
        }
        // The clock starts after the first save, or on a busy machine the child would die before it had begun.
        close(saving[1]);
        char nothing;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // A wait of 0 to 2999 microseconds lets the kill land at a different point of a save each
        // round.
        usleep(random() % 3000);
        kill(child, SIGKILL);
        // Reaping the child first means its process is gone by the time the next start looks at
        // the drafts.
        waitpid(child, nullptr, 0);

        Preferences survivor(world);
        ASSERT_THAT(TakeProblems(), IsEmpty());
        ASSERT_THAT(Others(), IsEmpty()) << "a killed save's draft outlives the next start";
        // The child finished saving saved + 1 before the clock started, so the number must have
        // grown in every round.
        ASSERT_GT(survivor.GetInt("first"), saved);
        saved = survivor.GetInt("first");
        ASSERT_EQ(survivor.GetInt("last"), saved);
    }
}

TEST_F(PreferencesTest, OnlyTheDraftsOfGamesThatAreStillRunningOutliveAStart) {
    auto runningFor = [](int seconds) {
        pid_t child = fork();
        if (child == 0) {
            sleep(seconds);
            // Leaves without running the exit handlers and static destructors that the child
            // copied from the test process.
            _exit(0);
        }
        return child;
    };
    pid_t running = runningFor(60), gone = runningFor(0);
    // Once waited for, the child's id no longer belongs to a process, which makes its draft a
    // stale one.
    waitpid(gone, nullptr, 0);
    auto draft = [&](auto suffix) { return fmt::format("preferences.txt.{}", suffix); };
    // The draft under this process's own id is expected to go too, although the process is
    // running. The suffixes damaged and 12x aren't process ids, so those files stay.
    for (const std::string& name : {draft(running), draft(gone), draft(getpid()), draft("damaged"), draft("12x")})
        std::ofstream(dataFolder.path() / name) << "first=1\nend\n";
    std::ofstream(file) << "first=2\nend\n";

    Preferences preferences(world);
    EXPECT_EQ(preferences.GetInt("first"), 2);
    EXPECT_THAT(Others(), ::testing::UnorderedElementsAre(draft(running), draft("damaged"), draft("12x")));
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
}

}  // namespace
}  // namespace quillabo
