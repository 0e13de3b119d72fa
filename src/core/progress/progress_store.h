// The little that the game remembers between runs. Every write is saved at once, so nothing is left to do at exit.
#pragma once

#include <string>

namespace quillabo {

class World;

class ProgressStore {
public:
    static ProgressStore& instance(World& world);
    explicit ProgressStore(World& world) : world(world) {}

    /// The level after the recipe that was finished last.
    int currentLv = 1;
    /// Added to what a parent shares, unless it is empty.
    std::string downloadLink;

    /// Reads `currentLv`.
    void Init();
    void SaveCurrentlv();

    void SaveRateused();
    bool GetRateused() const;

    /// Counts one more finished recipe.
    void SaveLvCompleteCount();
    /// The recipes finished since a parent last declined to rate the game.
    int GetLvCompleteCount() const;
    void ResetLvCompleteCount();

private:
    World& world;
};

}  // namespace quillabo
