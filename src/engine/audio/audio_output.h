// Where sound goes. The game only ever tells it things, so it runs the same with any output. This one is silent.
#pragma once

#include <cstdint>
#include <memory>

namespace quillabo {

class AudioClip;

class AudioOutput {
public:
    /// One sounding clip; 0 is none. A voice that reaches its end goes by itself, and may still be named.
    using Voice = uint64_t;
    struct Settings {
        float volume = 1;
        bool loop = false;
    };

    virtual ~AudioOutput() = default;

    virtual Voice Play(std::shared_ptr<const AudioClip>, double /*fromSeconds*/, Settings) { return 1; }
    virtual void Adjust(Voice, Settings) {}
    virtual void Stop(Voice) {}
    virtual void SetMasterVolume(float) {}
};

}  // namespace quillabo
