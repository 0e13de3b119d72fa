/*
 * Runs coroutines on a component and records their progress as letters in a string. The fixture's
 * routines await one another, time, frames and an event, so each test reads from the letters how
 * far they came. They go on only as the world is stepped, after a first stretch that runs inside
 * Run itself.
 */
#include "support/world_test.h"

namespace quillabo {

struct RoutineTest : WorldTest {
    // The word is taken by value so that the coroutine's frame owns it; a reference would dangle
    // after the first wait.
    Routine Say(std::string word, float after) {
        co_await Seconds(after);
        said += word;
    }
    Routine Story() {
        said += "a";
        co_await Say("b", 0.5f);
        co_await Until([] { return true; });
        co_await EndOfFrame();
        said += "c";
        co_await Raised(bell);
        said += "d";
    }
    Routine Quit() {
        co_await NextFrame();
        runner->SetActive(false);
        // Deactivating the runner does not cut off code that is already running: q is still said,
        // and the routine ends at its next wait.
        said += "q";
        co_await Say("never", 0);
    }
    Routine Fail() {
        co_await NextFrame();
        Ref<Object>()->Destroy();
    }
    Routine Then(Routine first) {
        co_await first;
        said += "never";
    }

    Ref<Component> runner = world.Create("runner")->Add<Component>();
    Event<> bell;
    std::string said;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsInGameTime) {
    RoutineHandle story = runner->Run(Story());
    runner->setEnabled(false);
    world.timeScale = 0;
    Step(100);
    EXPECT_EQ(said, "a");
    world.timeScale = 1;
    // Half a second is 30 steps of a sixtieth. The condition that already holds and the end of the
    // frame cost no further step, so b and c arrive together.
    EXPECT_EQ(StepUntil([&] { return said != "a"; }), 30);
    EXPECT_EQ(said, "abc");
    bell.Raise();
    Step();
    EXPECT_EQ(said, "abcd");
    EXPECT_FALSE(story.running());
}

TEST_F(RoutineTest, DeactivationStopsItEvenFromInside) {
    runner->Run(Story());
    StepSeconds(1);
    runner->Run(Then(Quit()));
    Step();
    runner->SetActive(true);
    // The stopped story was waiting for the bell, and its listener must have gone with it.
    // Activating the runner again revives nothing.
    EXPECT_TRUE(bell.empty());
    StepSeconds(1);
    EXPECT_EQ(said, "abcq");
}

TEST_F(RoutineTest, AnErrorEndsItsCallersAndNoOtherRoutine) {
    runner->Run(Then(Fail()));
    runner->Run(Say("fine", 0.1f));
    StepSeconds(1);
    EXPECT_EQ(said, "fine");
    // Then has no handler, so the error passes through it too, but it is reported just once, under
    // the runner's name.
    EXPECT_THAT(TakeProblems(), ElementsAre("runner (Component): the Object being used is not there"));
}

}  // namespace quillabo
