/*
 * Keeps the switch as one number in the preferences, 0 for muted and 1 for audible; with nothing
 * stored the sound is on.
 */
#include "shell/pages/sound_setting.h"

#include "engine/audio/audio_listener.h"
#include "engine/device/preferences.h"

namespace quillabo::SoundSetting {
namespace {

constexpr std::string_view key = "audio";

}  // namespace

bool IsMuted(World& world) {
    return world.Get<Preferences>().GetInt(key, 1) == 0;
}

void SetMuted(World& world, bool muted) {
    auto& preferences = world.Get<Preferences>();
    preferences.SetInt(key, muted ? 0 : 1);
    preferences.Save();
    // Apply reads the stored value, so it comes after SetInt.
    Apply(world);
}

void Apply(World& world) {
    world.Get<AudioListener>().setVolume(IsMuted(world) ? 0 : 1);
}

}  // namespace quillabo::SoundSetting
