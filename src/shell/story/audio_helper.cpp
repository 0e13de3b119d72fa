/*
 * Hands clips to the AudioManager and keeps a list of voice lines whose callbacks are still owed.
 * PlaySoundEffectWithText adds an entry, and whichever comes first, the clip's end or the skipText
 * event, takes it out and runs its callback, so the later of the two finds nothing to do. The
 * subtitle goes to the linked panel, or out as showTimelineText when no panel is linked.
 */
#include "shell/story/audio_helper.h"

#include "core/audio/audio_manager.h"
#include "core/events/messenger.h"
#include "shell/story/bottom_text.h"

namespace quillabo {
namespace {

constexpr float voiceDelay = 0.3f;
/// The share of a clip over which its subtitle is typed.
constexpr float typingShare = 0.5f;

}  // namespace

QUILLABO_COMPONENT(AudioHelper);

void AudioHelper::Describe(Description& d) {
    d.Field("bottomText", &AudioHelper::bottomText);
}

AudioHelper& AudioHelper::Instance(World& world) {
    Ref<AudioHelper> instance = Current<AudioHelper>(world);
    return instance ? *instance : *world.Create("AudioHelper")->Add<AudioHelper>();
}

// The first to awake becomes the world's instance. A later one destroys its whole object, so
// nothing else should live on that object.
void AudioHelper::Awake() {
    if (Current<AudioHelper>(world())) return object().Destroy();
    Current<AudioHelper>(world()) = this;
    object().name = "[AudioHelper]";
}

void AudioHelper::OnEnable() {
    Messenger::AddListener(events::skipText, this, &AudioHelper::Skip);
}

void AudioHelper::OnDisable() {
    Messenger::RemoveListener(events::skipText, this, &AudioHelper::Skip);
}

std::shared_ptr<const AudioClip> AudioHelper::LoadClip(std::string_view path) {
    auto clip = AudioClip::Load(world(), path);
    if (!clip) world().log().Warning("Sound not found: {}", path);
    return clip;
}

float AudioHelper::PlaySoundEffect(std::string_view resourcePath, float volume, float delay) {
    auto clip = LoadClip(resourcePath);
    if (!clip) return 0;
    AudioManager::Instance(world()).PlaySoundEffect(clip, volume, delay);
    return clip->length();
}

float AudioHelper::PlaySoundEffectWithText(std::string resourcePath, const std::string& text, bool dirRight,
                                           Callback callBack) {
    auto& audio = AudioManager::Instance(world());
    // The replaced line's callback is dropped here, before its sound is stopped.
    if (std::erase_if(_soundEffectCallBack, [&](const PendingLine& line) { return line.path == resourcePath; })) {
        world().log().Warning("Voice line started while still pending: {}", resourcePath);
        audio.StopSoundEffect(resourcePath);
    }
    // Loaded before the entry is added, so a missing clip leaves nothing pending.
    auto clip = LoadClip(resourcePath);
    if (!clip) {
        if (callBack) callBack();
        return 0;
    }

    // The path is moved away here and must not be read below.
    _soundEffectCallBack.push_back({std::move(resourcePath), std::move(callBack), ++linesPlayed});
    audio.PlaySoundEffectWithCallBack(clip, 1, voiceDelay, [self = Ref<AudioHelper>(this), serial = linesPlayed] {
        if (self) self->OnClipEnded(serial);
    });

    // A clip of 4 s has its subtitle typed in 2 s.
    const float typingTime = clip->length() * typingShare;
    if (!bottomText) {
        Messenger::DispatchEvent(world(), events::showTimelineText, text, typingTime);
    } else if (!text.empty()) {
        bottomText->ShowText(text, typingTime, dirRight);
    }
    return clip->length();
}

void AudioHelper::OnClipEnded(int serial) {
    auto line = std::ranges::find(_soundEffectCallBack, serial, &PendingLine::serial);
    if (line != _soundEffectCallBack.end()) ExcuteCallBack(line->path);
}

// The key may point into the entry itself, as it does from OnClipEnded, so it must not be read
// after the erase.
void AudioHelper::ExcuteCallBack(std::string_view key) {
    auto line = std::ranges::find(_soundEffectCallBack, key, &PendingLine::path);
    if (line == _soundEffectCallBack.end()) return;
    // Forgotten first, since the callback may start another line.
    Callback callBack = std::move(line->callBack);
    _soundEffectCallBack.erase(line);
    if (callBack) callBack();
}

void AudioHelper::Skip() {
    if (_soundEffectCallBack.empty()) return;
    // A copy, since the entry is gone by the time the sound is stopped.
    const std::string path = _soundEffectCallBack.front().path;
    ExcuteCallBack(path);
    AudioManager::Instance(world()).StopSoundEffect(path);
}

}  // namespace quillabo
