/*
 * Turns sound keys into paths with a table held by the world, and hands the paths to the audio
 * service. Init picks the table's group and reads it; a lookup made while no table is loaded tries
 * to read it first. Playing and stopping by key go through the same lookup, so a stop finds what a
 * play started as long as the key still maps to the same path.
 */
#include "core/audio/audio_util.h"

#include "core/audio/audio_manager.h"
#include "core/resources/csv.h"
#include "engine/assets/content.h"

namespace quillabo::AudioUtil {
namespace {

constexpr std::string_view kSoundConfigFilePath = "tables/", kBaseSoundConfigFileName = "sounds.csv";
/// key, fileName, and a description for the table's readers.
constexpr size_t columnCount = 3;

struct SoundTable {
    std::string configLevel;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> fileNames;
    // Keyed by path, not by sound key: keys that share a path share a clip, and selecting another
    // group leaves the clips in place.
    std::map<std::string, AudioManager::Clip> cachedAudioClips;
};

/// Runs `action` with the sound service and the key's path, unless the key is a silent one.
template <class Action>
auto WithPath(World& world, std::string_view key, Action action) {
    std::string path;
    // The result is not needed: the path is filled in either way, and only an empty one means
    // silence.
    TryGetSound(world, key, path);
    using Result = std::invoke_result_t<Action, AudioManager&, std::string&>;
    return path.empty() ? Result() : action(AudioManager::Instance(world), path);
}

}  // namespace

void Init(World& world, std::string_view configLevel) {
    world.Get<SoundTable>().configLevel = configLevel;
    world.log().Info("Init: {} {}", configLevel, LoadSoundConfig(world) ? "Success!" : "Failed!");
}

bool LoadSoundConfig(World& world) {
    auto& table = world.Get<SoundTable>();
    auto& content = world.Get<Content>();
    // A group "town" gives tables/town_sounds.csv, and an empty group gives tables/sounds.csv.
    std::string prefix = table.configLevel.empty() ? "" : table.configLevel + "_";
    std::string file = fmt::format("{}{}{}", kSoundConfigFilePath, prefix, kBaseSoundConfigFileName);

    // Cleared before the file is looked for, so that a missing table leaves no paths of the
    // previous group behind.
    table.fileNames.clear();
    table.loaded = content.Exists(file);
    if (!table.loaded) return false;
    // If a key occurs twice, the later row wins.
    for (const CSV::Row& row : CSV::Records(content.Read(file), columnCount, file, world.log()))
        table.fileNames[row[0]] = row[1];
    return true;
}

bool TryGetSound(World& world, std::string_view key, std::string& fileName) {
    auto& table = world.Get<SoundTable>();
    if (!table.loaded) LoadSoundConfig(world);
    auto found = table.fileNames.find(key);
    bool known = found != table.fileNames.end();
    fileName = known ? found->second : key;
    return known;
}

Ref<AudioSource> PlaySound(World& world, std::string_view key, std::string_view, float delay) {
    return WithPath(world, key, [&](auto& audio, auto& path) { return audio.PlaySoundEffect(path, 1, delay); });
}

Ref<AudioSource> PlayCacheSound(World& world, std::string_view key, std::string_view, float delay) {
    return WithPath(world, key, [&](auto& audio, auto& path) {
        // Indexing adds a null entry for a new path, which is filled below; one that stays null is
        // tried again next time.
        AudioManager::Clip& clip = world.Get<SoundTable>().cachedAudioClips[path];
        if (!clip) clip = AudioClip::Load(world, path);
        return audio.PlaySoundEffect(clip, 1, delay);
    });
}

void PurgeCache(World& world) {
    world.Get<SoundTable>().cachedAudioClips.clear();
}

std::string PlayMusic(World& world, std::string_view key, bool loop, std::string_view) {
    return WithPath(world, key, [&](auto& audio, auto& path) { return audio.PlayMusic(path, 1, loop); });
}

void PlayBgMusic(World& world, std::string_view key, std::string_view) {
    WithPath(world, key, [](auto& audio, auto& path) { audio.PlayBgMusic(path, true); });
}

void StopSound(World& world, std::string_view key) {
    WithPath(world, key, [](auto& audio, auto& path) { audio.StopSoundEffect(path); });
}

void StopMusicByName(World& world, std::string_view key) {
    WithPath(world, key, [](auto& audio, auto& path) { audio.StopMusicByPath(path); });
}

void StopAll(World& world, bool includeBgMusic) {
    AudioManager::Instance(world).StopAll(includeBgMusic);
}

}  // namespace quillabo::AudioUtil
