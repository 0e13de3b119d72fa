// The whole numbers that the game remembers between runs: `world.Get<Preferences>()`.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quillabo {

class Log;
class World;

class Preferences {
public:
    /// Reads the file in the world's data folder. A damaged one is kept aside, and the defaults apply. The drafts
    /// of saves that were killed half way are removed.
    explicit Preferences(World& world);
    ~Preferences() { Save(); }

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    /// Being killed at any instant leaves the old values or the new. If the disk refuses, that is logged once and
    /// the values live on in memory.
    void Save();

private:
    void Read();

    const Log& log;
    std::filesystem::path file;
    std::map<std::string, int, std::less<>> values;
    bool changed = false, complained = false;
};

}  // namespace quillabo
