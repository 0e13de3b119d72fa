#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr double rounding = 1e-4;

}  // namespace

QUILLABO_COMPONENT(AudioSource);

void AudioSource::Describe(Description& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Property("volume", &AudioSource::volume, &AudioSource::setVolume);
    d.Property("loop", &AudioSource::loop, &AudioSource::setLoop);
    d.Method("Play", &AudioSource::Play);
    d.Method("Stop", &AudioSource::Stop);
}

void AudioSource::setVolume(float volume) {
    m_volume = Clamp01(volume);
    if (voice) world().Get<AudioOutput>().Adjust(voice, {m_volume, m_loop});
}

void AudioSource::setLoop(bool loop) {
    if (finished()) Stop();
    // The laps that are over must not count against a clip that stops looping.
    if (playing) begin = world().realTime() - elapsed();
    m_loop = loop;
    setVolume(m_volume);
}

void AudioSource::Play() {
    if (!paused || playing != clip) return PlayDelayed(0);
    begin = world().realTime() - *paused;
    paused.reset();
    SoundWhenDue();
}

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (!clip || !activeAndEnabled()) return;
    world().log().Write(LogKind::Sound, clip->name());
    playing = clip;
    begin = world().realTime() + std::max(delay, 0.0f);
    SoundWhenDue();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused = elapsed();
    Silence();
}

void AudioSource::Stop() {
    Silence();
    playing = nullptr;
    paused.reset();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

double AudioSource::elapsed() const {
    double seconds = paused.value_or(world().realTime() - begin);
    return m_loop && seconds > 0 && playing->length() > 0 ? std::fmod(seconds, playing->length()) : seconds;
}

bool AudioSource::finished() const {
    return playing && !m_loop && elapsed() >= playing->length() - rounding;
}

void AudioSource::SoundWhenDue() {
    if (voice || !isPlaying() || elapsed() < -rounding) return;
    // A delay ends between two frames; that must not cost the clip its attack.
    double from = elapsed() < World::frameTime ? 0 : elapsed();
    voice = world().Get<AudioOutput>().Play(playing, from, {m_volume, m_loop});
}

// The device runs a little behind the clock, so a clip that has had its time is left to ring out.
void AudioSource::Silence() {
    if (voice && !finished()) world().Get<AudioOutput>().Stop(voice);
    voice = 0;
}

}  // namespace quillabo
