// The volume of everything that is heard: `world.Get<AudioListener>()`.
#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/world.h"

namespace quillabo {

class AudioListener {
public:
    explicit AudioListener(World& world) : output(world.Get<AudioOutput>()) {}

    float volume() const { return m_volume; }
    void setVolume(float volume) { output.SetMasterVolume(m_volume = Clamp01(volume)); }

private:
    AudioOutput& output;
    float m_volume = 1;
};

}  // namespace quillabo
