/*
 * Plays clips by streaming them through OpenAL sources. The calls that control sound only append
 * an `Order` to `posted` under the mutex; `Pump` takes the orders, carries them out on `streams`
 * and then tops up each stream's buffers. For the speakers `Work` runs `Pump` on the worker
 * thread, while the loopback has no thread and pumps inside `Render`. The current OpenAL context
 * holds for the whole process, so the worker can use the one that the opening thread made current.
 */
#include "engine/audio/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/vorbis_decoder.h"

namespace quillabo {
namespace {

// Together over a third of a second of stereo, which rides out a busy machine.
constexpr size_t buffersPerStream = 4, samplesPerBuffer = 8192;
constexpr std::chrono::milliseconds refillInterval{20};

}  // namespace

class OpenAlOutput::Context {
public:
    Context(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    ~Context() {
        // The order matters: a context must not be current when it is destroyed, and a device can
        // be closed only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* const context;
};

class OpenAlOutput::Stream {
public:
    // Nothing sounds yet: all buffers are spare, and the `Refill` at the end of the same `Pump`
    // fills them and starts the source.
    explicit Stream(const Order& order) : decoder(order.clip) {
        alGenSources(1, &source);
        alGenBuffers(buffersPerStream, buffers.data());
        spare.assign(buffers.begin(), buffers.end());
        if (order.fromSeconds > 0) decoder.Seek(order.fromSeconds);
        Adjust(order.settings);
    }
    ~Stream() {
        // The source goes first, because OpenAL does not delete buffers that are still queued on
        // one.
        alDeleteSources(1, &source);
        alDeleteBuffers(buffersPerStream, buffers.data());
    }

    void Adjust(Settings settings) {
        loop = settings.loop;
        alSourcef(source, AL_GAIN, settings.volume);
    }

    /// False once all has been played.
    bool Refill() {
        // Asked first: if it runs dry after this, the next round starts it again and no buffer is played twice.
        bool stalled = Ask(AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        while (!spare.empty() && Queue(spare.back())) spare.pop_back();
        // Empty even after refilling means that the decoder has no more and the last buffer has
        // been played, so `Pump` drops the stream.
        if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
        if (stalled) alSourcePlay(source);
        return true;
    }

private:
    int Ask(ALenum what) const {
        ALint answer = 0;
        alGetSourcei(source, what, &answer);
        return answer;
    }

    bool Queue(ALuint buffer) {
        std::array<int16_t, samplesPerBuffer> samples;
        size_t filled = decoder.Read(samples);
        // A looping clip wraps within the buffer, without a gap: a clip of 3000 samples fills 8192
        // as 3000 + 3000 + 2192. `more` starts at 1 only to enter the loop, and a clip that yields
        // nothing after the seek ends it.
        for (size_t more = 1; loop && more > 0 && filled < samples.size(); filled += more) {
            decoder.Seek(0);
            more = decoder.Read(std::span(samples).subspan(filled));
        }
        if (filled == 0) return false;
        alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(filled * sizeof(int16_t)), decoder.rate());
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    VorbisDecoder decoder;
    ALuint source = 0;
    std::array<ALuint, buffersPerStream> buffers{};
    std::vector<ALuint> spare;
    bool loop = false;
};

std::unique_ptr<AudioOutput> OpenAlOutput::OpenSpeakers() {
    const ALCint flat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto context = std::make_unique<Context>(alcOpenDevice(nullptr), flat);
    if (!context->context) return std::make_unique<AudioOutput>();
    std::unique_ptr<OpenAlOutput> output(new OpenAlOutput(std::move(context)));
    output->worker = std::thread(&OpenAlOutput::Work, output.get());
    return output;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate, 0};
    auto context = std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!context->context) throw Error("OpenAL has no loopback device");
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(context)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Context> context) : context(std::move(context)) {}

OpenAlOutput::~OpenAlOutput() {
    {
        // Set under the lock, or the worker could miss it between its test and its wait. The join
        // below must come before the streams and the context that the worker uses are destroyed.
        std::scoped_lock lock(mutex);
        closing = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
}

AudioOutput::Voice OpenAlOutput::Play(std::shared_ptr<const AudioClip> clip, double fromSeconds, Settings settings) {
    // Numbered here rather than by the worker, so that the voice can be returned at once. Counting
    // starts at 1, as 0 is no voice, and has no lock, so two threads must not call this together.
    Post({Order::Kind::Play, ++lastVoice, settings, std::move(clip), fromSeconds});
    return lastVoice;
}

void OpenAlOutput::Adjust(Voice voice, Settings settings) {
    Post({Order::Kind::Adjust, voice, settings});
}

void OpenAlOutput::Stop(Voice voice) {
    Post({Order::Kind::Stop, voice});
}

void OpenAlOutput::SetMasterVolume(float volume) {
    Post({.kind = Order::Kind::MasterVolume, .settings = {volume}});
}

std::vector<float> OpenAlOutput::Render(int count) {
    Pump();
    std::vector<float> samples(count);
    alcRenderSamplesSOFT(context->device, samples.data(), count);
    return samples;
}

void OpenAlOutput::Post(Order order) {
    std::scoped_lock lock(mutex);
    posted.push_back(std::move(order));
    wake.notify_one();
}

void OpenAlOutput::Work() {
    // `Pump` runs as the loop's step, after the body has released the lock; it locks the same
    // mutex itself and would deadlock inside the body.
    for (;; Pump()) {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, refillInterval, [this] { return closing || !posted.empty(); });
        if (closing) return;
    }
}

void OpenAlOutput::Pump() {
    {
        std::scoped_lock lock(mutex);
        // `taken` is empty here, so the swap is all that happens under the lock, and the game does
        // not wait for any decoding.
        taken.swap(posted);
    }
    for (const Order& order : taken) Obey(order);
    taken.clear();
    std::erase_if(streams, [](const auto& entry) { return !entry.second->Refill(); });
}

void OpenAlOutput::Obey(const Order& order) {
    switch (order.kind) {
        case Order::Kind::Play: streams[order.voice] = std::make_unique<Stream>(order); break;
        case Order::Kind::Stop: streams.erase(order.voice); break;
        case Order::Kind::MasterVolume: alListenerf(AL_GAIN, order.settings.volume); break;
        case Order::Kind::Adjust:
            // The clip may have ended and its stream be gone; then there is nothing to adjust.
            // Voices are not numbered twice, so a late order cannot hit another clip.
            if (auto found = streams.find(order.voice); found != streams.end()) found->second->Adjust(order.settings);
            break;
    }
}

}  // namespace quillabo
