/*
 * Keeps the level, the count of finished recipes and the rating flag as integers in Preferences.
 * Only the level is held in memory, so Init has to run before SaveCurrentlv, or the default 1
 * would overwrite the stored level.
 */
#include "core/progress/progress_store.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr std::string_view levelKey = "CurrentLv", completeCountKey = "lv_complete_count", ratedKey = "rate_us";

void Store(World& world, std::string_view key, int value) {
    auto& preferences = world.Get<Preferences>();
    preferences.SetInt(key, value);
    preferences.Save();
}

}  // namespace

ProgressStore& ProgressStore::instance(World& world) {
    return world.Get<ProgressStore>();
}

void ProgressStore::Init() {
    currentLv = world.Get<Preferences>().GetInt(levelKey, 1);
}

void ProgressStore::SaveCurrentlv() {
    Store(world, levelKey, currentLv);
}

void ProgressStore::SaveRateused() {
    Store(world, ratedKey, 1);
}

// Anything stored other than 1 counts as not rated.
bool ProgressStore::GetRateused() const {
    return world.Get<Preferences>().GetInt(ratedKey) == 1;
}

// The count stops at the largest int: 2147483647 is first lowered to 2147483646, then raised by
// one again, without overflow.
void ProgressStore::SaveLvCompleteCount() {
    // The count comes from a file, and so may be anything.
    Store(world, completeCountKey, std::min(GetLvCompleteCount(), std::numeric_limits<int>::max() - 1) + 1);
}

int ProgressStore::GetLvCompleteCount() const {
    return world.Get<Preferences>().GetInt(completeCountKey);
}

void ProgressStore::ResetLvCompleteCount() {
    Store(world, completeCountKey, 0);
}

}  // namespace quillabo
