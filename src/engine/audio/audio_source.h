// Plays one clip at a time. Whether it is playing follows from the world's frame count, never from the device, and
// like real sound it takes no notice of the time scale.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace quillabo {

class AudioSource : public Component {
public:
    static void Describe(Description& d);

    /// What the next `Play` starts.
    std::shared_ptr<const AudioClip> clip;
    bool playOnAwake = false;

    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);

    /// Goes on if it is paused; otherwise starts the clip from the beginning.
    void Play();
    void PlayDelayed(float delay);
    void Pause();
    void Stop();
    /// True during a delay too; false while paused.
    bool isPlaying() const { return playing && !paused && !finished(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override { SoundWhenDue(); }

    /// Seconds since the clip began, which is negative during a delay.
    double elapsed() const;
    bool finished() const;
    void SoundWhenDue();
    void Silence();

    std::shared_ptr<const AudioClip> playing;
    double begin = 0;
    std::optional<double> paused;
    AudioOutput::Voice voice = 0;
    float m_volume = 1;
    bool m_loop = false;
};

}  // namespace quillabo
