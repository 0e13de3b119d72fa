// Sound through OpenAL. A worker thread decodes and streams every clip; the game only leaves it orders.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_output.h"

namespace quillabo {

class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int loopbackRate = 44100;

    /// The system's sound device, or the silent output if there is none.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// An output without a thread that plays into `Render`. Throws if OpenAL cannot make one.
    static std::unique_ptr<OpenAlOutput> OpenLoopback();
    ~OpenAlOutput() override;

    Voice Play(std::shared_ptr<const AudioClip> clip, double fromSeconds, Settings settings) override;
    void Adjust(Voice voice, Settings settings) override;
    void Stop(Voice voice) override;
    void SetMasterVolume(float volume) override;

    /// The loopback's next samples, in mono. At most a tenth of a second at a time.
    std::vector<float> Render(int count);

private:
    class Context;
    class Stream;
    struct Order {
        enum class Kind { Play, Adjust, Stop, MasterVolume } kind;
        Voice voice = 0;
        Settings settings;
        std::shared_ptr<const AudioClip> clip;
        double fromSeconds = 0;
    };

    explicit OpenAlOutput(std::unique_ptr<Context> context);
    void Post(Order order);
    void Work();
    void Pump();
    void Obey(const Order& order);

    std::unique_ptr<Context> context;
    Voice lastVoice = 0;

    // Shared between the threads.
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Order> posted;
    bool closing = false;

    // The worker's alone.
    std::vector<Order> taken;
    std::map<Voice, std::unique_ptr<Stream>> streams;
    std::thread worker;
};

}  // namespace quillabo
