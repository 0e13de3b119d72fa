// The one sound service: one-shot effects, music channels that may loop, and the background music. A path names
// content/sound/PATH.ogg. Levels usually come here through AudioUtil, by key.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

namespace quillabo {

class AudioManager final : public Singleton<AudioManager> {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    static void Describe(Description& d);

    /// Of everything that is heard: 1 is on, 0 is off.
    float volume() const;
    void setVolume(float volume);

    // ---- One-shot effects, each on a child object that is named after its clip and goes when that has played

    /// Null while sound is off, and for a missing clip, which the path form warns of.
    Ref<AudioSource> PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0);
    Ref<AudioSource> PlaySoundEffect(Clip clip, float volume = 1, float delay = 0);
    /// Plays, and so calls back, even while sound is off. Returns the seconds until then; 0, and no call, without a
    /// clip. The service outlives the caller, so the callback should hold Refs and not `this`.
    float PlaySoundEffectWithCallBack(Clip clip, float volume, float delay, std::function<void()> callBack);
    float PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume, float delay,
                                      std::function<void()> callBack);
    void RandomPlaySoundEffect(std::string_view resourcePath, float p, float delay = 0);
    /// Stops the first effect whose name contains the path.
    void StopSoundEffect(std::string_view resourcePath);

    // ---- Music channels. A looping one ends with its scene unless it is opened with `dontDestroy`.

    /// Returns the channel's id, or an empty one for a missing clip. A path has one channel at most.
    std::string PlayMusic(std::string_view resourcePath, float volume = 1, bool isLoop = false,
                          bool dontDestroy = false);
    std::string PlayMusic(Clip clip, float volume = 1, bool isLoop = false, bool dontDestroy = false);
    void StopMusicByGUID(std::string_view guid);
    void StopMusicByPath(std::string_view path);
    Ref<AudioSource> GetMusicByGUID(std::string_view guid) const;
    Ref<AudioSource> GetMusicByPath(std::string_view path) const;

    // ---- Background music

    /// With `isContinue` the tune that is playing already is not started again.
    void PlayBgMusic(std::string_view resourcePath, bool isContinue = true);
    void PlayBgMusic(Clip clip, bool isContinue = true);
    void StopBgMusic() { m_musicAS->Stop(); }
    float bgMusicVolume() const { return m_musicAS->volume(); }
    void setBgMusicVolume(float volume) { m_musicAS->setVolume(volume); }

    void StopAll(bool stopBgMusic);
    // Also taken as messages. They leave the background music alone.
    void Pause();
    void Resume();

private:
    struct Channel {
        std::string guid, path;
        Ref<AudioSource> source;
        bool dontDestroy = false;
    };

    void OnCreated() override;
    void FixedUpdate() override;

    Ref<AudioSource> AddSource(std::string name, Clip clip, float volume);
    Ref<AudioSource> StartEffect(Clip clip, float volume, float delay);
    const Channel* ChannelOfPath(std::string_view path) const;
    void CloseChannels(FunctionRef<bool(const Channel&)> unwanted);
    std::string NewGuid();

    Ref<AudioSource> m_musicAS;
    std::vector<Channel> m_musicAudio;
    Random guidBits;
};

}  // namespace quillabo
