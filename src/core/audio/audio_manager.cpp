/*
 * Plays each sound from a child object with a source of its own. One-shot effects are set to be
 * destroyed when their time is up, while music channels are also listed, to be found by guid or
 * path. Finished channels are swept out in the fixed update, and loops not marked to survive go
 * when a scene unloads. Background music uses a source on this object itself, so pausing, resuming
 * and clearing the children do not touch it.
 */
#include "core/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

/// Below this volume the sound counts as switched off.
constexpr float faintestVolume = 0.01f;

/// Destruction waits for the frame's end. Switched off, the object is silent at once and cannot be found again.
void Discard(Object& sound) {
    sound.SetActive(false);
    sound.Destroy();
}

}  // namespace

QUILLABO_COMPONENT(AudioManager);

void AudioManager::Describe(Description& d) {
    // The global manager sends these two names around a full-screen advert.
    d.Method("Pause", &AudioManager::Pause);
    d.Method("Resume", &AudioManager::Resume);
}

void AudioManager::OnCreated() {
    // A source already on the object keeps its own loop setting; only one added here is made to
    // loop.
    m_musicAS = Get<AudioSource>();
    if (!m_musicAS) {
        m_musicAS = object().Add<AudioSource>();
        m_musicAS->setLoop(true);
    }
    // Whoever would have stopped a scene's loops is gone: a child who left during a pour would hear it for ever.
    world().Get<Scenes>().onUnloaded.Add(this, [this] {
        CloseChannels([](const Channel& c) { return c.source && c.source->loop() && !c.dontDestroy; });
    });
}

void AudioManager::FixedUpdate() {
    // The null test must come first, since a channel can outlast its source. Loops do not end by
    // themselves and stay until something closes them.
    CloseChannels([](const Channel& c) { return !c.source || (!c.source->loop() && !c.source->isPlaying()); });
}

float AudioManager::volume() const {
    return world().Get<AudioListener>().volume();
}

void AudioManager::setVolume(float volume) {
    world().Get<AudioListener>().setVolume(volume);
}

// The new object is made a child of this one, which is how StopAll, Pause and Resume reach it.
Ref<AudioSource> AudioManager::AddSource(std::string name, Clip clip, float volume) {
    auto source = world().Create(std::move(name), this)->Add<AudioSource>();
    source->clip = std::move(clip);
    source->setVolume(volume);
    return source;
}

// ---- One-shot effects

Ref<AudioSource> AudioManager::StartEffect(Clip clip, float volume, float delay) {
    // The child takes the clip's name, which StopSoundEffect searches.
    auto source = AddSource(clip->name(), clip, volume);
    delay > 0 ? source->PlayDelayed(delay) : source->Play();
    // A 2 second clip delayed by 0.5 is destroyed after 2.5 seconds. A negative delay counts as 0,
    // just as it starts at once above.
    source->object().Destroy(clip->length() + std::max(delay, 0.0f));
    return source;
}

Ref<AudioSource> AudioManager::PlaySoundEffect(std::string_view resourcePath, float volume, float delay) {
    // Tested before loading, so that nothing is loaded while the sound is off.
    if (this->volume() < faintestVolume) return nullptr;
    Clip clip = AudioClip::Load(world(), resourcePath);
    if (!clip) world().log().Warning("Sound not found: {}", resourcePath);
    return PlaySoundEffect(std::move(clip), volume, delay);
}

Ref<AudioSource> AudioManager::PlaySoundEffect(Clip clip, float volume, float delay) {
    if (!clip || this->volume() < faintestVolume) return nullptr;
    return StartEffect(std::move(clip), volume, delay);
}

// Unlike PlaySoundEffect, this does not look at the overall volume, so the callback still comes
// when the sound is off. Without a clip it returns 0 and the callback is not run.
float AudioManager::PlaySoundEffectWithCallBack(Clip clip, float volume, float delay, std::function<void()> callBack) {
    if (!clip) return 0;
    StartEffect(clip, volume, delay);
    if (callBack) After(clip->length() + std::max(delay, 0.0f), std::move(callBack));
    return clip->length() + delay;
}

float AudioManager::PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume, float delay,
                                                std::function<void()> callBack) {
    return PlaySoundEffectWithCallBack(AudioClip::Load(world(), resourcePath), volume, delay, std::move(callBack));
}

void AudioManager::RandomPlaySoundEffect(std::string_view resourcePath, float p, float delay) {
    // With p at 0.3, draws of 0 to 29 play and higher ones do not. With p at 0 even a draw of 0
    // fails, as the comparison is strict.
    if (p > static_cast<float>(world().random().Range(0, 100)) / 100) PlaySoundEffect(resourcePath, 1, delay);
}

void AudioManager::StopSoundEffect(std::string_view resourcePath) {
    for (Object& child : object().children()) {
        auto source = child.Get<AudioSource>();
        // Matches part of the name, so "pop" also finds "popcorn", and stops only the first match.
        // Inactive children are passed over because discarded ones stay listed until the frame
        // ends.
        if (child.activeSelf() && source && !source->loop() && child.name.find(resourcePath) != std::string::npos)
            return Discard(child);
    }
}

// ---- Music channels

std::string AudioManager::PlayMusic(std::string_view resourcePath, float volume, bool isLoop, bool dontDestroy) {
    // A path has one channel at a time: asking again returns the same guid, restarts the source if
    // it is silent, and leaves a playing one as it is.
    if (const Channel* channel = ChannelOfPath(resourcePath)) {
        if (!channel->source->isPlaying()) {
            channel->source->setLoop(isLoop);
            channel->source->Play();
        }
        return channel->guid;
    }
    Clip clip = AudioClip::Load(world(), resourcePath);
    if (!clip) return {};
    std::string guid = PlayMusic(std::move(clip), volume, isLoop, dontDestroy);
    // The call above has just appended the channel, so the last entry is the new one. Channels
    // started from a clip keep an empty path and can be reached by guid only.
    m_musicAudio.back().path = resourcePath;
    return guid;
}

std::string AudioManager::PlayMusic(Clip clip, float volume, bool isLoop, bool dontDestroy) {
    std::string guid = NewGuid();
    auto source = AddSource("Music_" + guid, std::move(clip), volume);
    source->setLoop(isLoop);
    source->Play();
    m_musicAudio.push_back({.guid = guid, .source = source, .dontDestroy = dontDestroy});
    return guid;
}

void AudioManager::StopMusicByGUID(std::string_view guid) {
    CloseChannels([&](const Channel& channel) { return channel.guid == guid; });
}

void AudioManager::StopMusicByPath(std::string_view path) {
    // The guid is copied because closing erases the very channel that holds it, while the
    // comparison is still running.
    if (const Channel* channel = ChannelOfPath(path)) StopMusicByGUID(std::string(channel->guid));
}

Ref<AudioSource> AudioManager::GetMusicByGUID(std::string_view guid) const {
    auto found = std::ranges::find(m_musicAudio, guid, &Channel::guid);
    return found == m_musicAudio.end() ? nullptr : found->source;
}

Ref<AudioSource> AudioManager::GetMusicByPath(std::string_view path) const {
    const Channel* channel = ChannelOfPath(path);
    return channel ? channel->source : nullptr;
}

// The pointer leads into the list, so it must not be kept across a change to the list. An empty
// path finds nothing, or it would match channels started from a clip.
const AudioManager::Channel* AudioManager::ChannelOfPath(std::string_view path) const {
    for (const Channel& channel : m_musicAudio)
        if (channel.source && !path.empty() && channel.path == path) return &channel;
    return nullptr;
}

// The test may be handed a channel whose source is gone, so it must check before using it.
void AudioManager::CloseChannels(FunctionRef<bool(const Channel&)> unwanted) {
    std::erase_if(m_musicAudio, [&](const Channel& channel) {
        if (!unwanted(channel)) return false;
        if (channel.source) Discard(channel.source->object());
        return true;
    });
}

std::string AudioManager::NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Dashes stay, and each x becomes a random hex digit: a draw of 10 gives 'a'.
    for (char& digit : guid)
        if (digit == 'x') digit = "0123456789abcdef"[guidBits.Range(0, 16)];
    return guid;
}

// ---- Background music, and the whole service

void AudioManager::PlayBgMusic(std::string_view resourcePath, bool isContinue) {
    if (Clip clip = AudioClip::Load(world(), resourcePath)) PlayBgMusic(std::move(clip), isContinue);
}

void AudioManager::PlayBgMusic(Clip clip, bool isContinue) {
    // Lets the same clip play on when asked to continue; in other cases the music starts afresh.
    if (isContinue && clip == m_musicAS->clip && m_musicAS->isPlaying()) return;
    m_musicAS->Stop();
    m_musicAS->clip = std::move(clip);
    m_musicAS->Play();
}

// Clears effects and channels alike, including those marked dontDestroy. The children can be
// discarded while looping over them because their destruction is deferred.
void AudioManager::StopAll(bool stopBgMusic) {
    m_musicAudio.clear();
    for (Object& child : object().children()) Discard(child);
    if (stopBgMusic) StopBgMusic();
}

void AudioManager::Pause() {
    for (Object& child : object().children())
        if (auto source = child.Get<AudioSource>()) source->Pause();
}

void AudioManager::Resume() {
    // The active test keeps discarded children, which linger until the frame ends, from being
    // started again.
    for (Object& child : object().children())
        if (auto source = child.Get<AudioSource>(); source && child.activeSelf()) source->Play();
}

}  // namespace quillabo
