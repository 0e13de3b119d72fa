/*
 * Saves progress through the store and, after each save, reads it back in a second world opened on
 * the same data folder while the first is still running. Nothing is flushed or closed in between,
 * so a save that waited for shutdown would fail here.
 */
#include "core/progress/progress_store.h"

#include "engine/device/preferences.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using ProgressStoreTest = WorldTest;

TEST_F(ProgressStoreTest, EveryWriteIsOnDiskAtOnce) {
    auto& store = ProgressStore::instance(world);
    // What a launch would find if this run were killed now.
    auto nextRun = [&] {
        // The data folder is all the two worlds share. Init comes before the reads because it
        // loads the stored values.
        World next({.dataFolder = world.options().dataFolder});
        auto& stored = ProgressStore::instance(next);
        stored.Init();
        return std::tuple(stored.currentLv, stored.GetLvCompleteCount(), stored.GetRateused());
    };
    EXPECT_EQ(nextRun(), std::tuple(1, 0, false));

    store.currentLv = 3;
    store.SaveCurrentlv();
    EXPECT_EQ(nextRun(), std::tuple(3, 0, false));
    // Each call adds one to the count, so three calls take it from 0 to 3.
    for (int i = 0; i < 3; ++i) store.SaveLvCompleteCount();
    EXPECT_EQ(nextRun(), std::tuple(3, 3, false));
    store.SaveRateused();
    EXPECT_EQ(nextRun(), std::tuple(3, 3, true));
    store.ResetLvCompleteCount();
    EXPECT_EQ(nextRun(), std::tuple(3, 0, true));

    // The flag was true a moment ago. A stored 2 makes it false, so not every nonzero number
    // counts as rated.
    world.Get<Preferences>().SetInt("rate_us", 2);
    EXPECT_FALSE(store.GetRateused());
}

TEST_F(ProgressStoreTest, ACountFromAnEditedFileStopsAtTheLargestNumber) {
    auto& store = ProgressStore::instance(world);
    // The first save reaches the maximum and the second must stay there, since one more would
    // overflow an int.
    world.Get<Preferences>().SetInt("lv_complete_count", std::numeric_limits<int>::max() - 1);
    for (int i = 0; i < 2; ++i) store.SaveLvCompleteCount();
    EXPECT_EQ(store.GetLvCompleteCount(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quillabo
