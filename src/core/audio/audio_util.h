// Sounds by key. Each scene selects a group, whose table, content/tables/GROUP_sounds.csv, gives the path for a key.
// A key that the table does not hold is a path itself; one whose path is empty is silent on purpose.
// A `description` is a note for the reader of the call, and nothing more.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace quillabo {

class AudioSource;
class World;

namespace AudioUtil {

/// Selects the group, which stays until the next one is selected.
void Init(World& world, std::string_view configLevel);
/// Reads the group's table again. False if there is none.
bool LoadSoundConfig(World& world);
/// If the table does not hold the key, `fileName` is the key.
bool TryGetSound(World& world, std::string_view key, std::string& fileName);

Ref<AudioSource> PlaySound(World& world, std::string_view key, std::string_view description = {}, float delay = 0);
/// Holds on to the clip, across scenes, until `PurgeCache`.
Ref<AudioSource> PlayCacheSound(World& world, std::string_view key, std::string_view description = {}, float delay = 0);
void PurgeCache(World& world);
/// Returns the channel's id, or an empty one.
std::string PlayMusic(World& world, std::string_view key, bool loop = false, std::string_view description = {});
void PlayBgMusic(World& world, std::string_view key, std::string_view description = {});

void StopSound(World& world, std::string_view key);
void StopMusicByName(World& world, std::string_view key);
void StopAll(World& world, bool includeBgMusic = false);

}  // namespace AudioUtil
}  // namespace quillabo
