#include "interaction/touch/sprite_drag_effect.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "core/util/string_extensions.h"
#include "engine/particles/particle_system.h"
#include "interaction/touch/sprite_drag_hover_listener.h"

namespace quillabo {
namespace {

constexpr std::string_view voiceTag = "Voice";

}  // namespace

QUILLABO_COMPONENT(SpriteDragEffect);

void SpriteDragEffect::Describe(Description& d) {
    d.Field("useKeySound", &SpriteDragEffect::useKeySound);
    d.Field("sounds", &SpriteDragEffect::sounds);
    d.Field("startDragVoice", &SpriteDragEffect::startDragVoice);
    d.Field("startDragSound", &SpriteDragEffect::startDragSound);
    d.Field("endDragSound", &SpriteDragEffect::endDragSound);
    d.Field("draggingLoopSound", &SpriteDragEffect::draggingLoopSound);
    d.Field("hoveringLoopSound", &SpriteDragEffect::hoveringLoopSound);
    d.Field("workSound", &SpriteDragEffect::workSound);
    d.Field("draggingPar", &SpriteDragEffect::draggingPar);
    d.Field("hoveringPar", &SpriteDragEffect::hoveringPar);
    d.Field("workPar", &SpriteDragEffect::workPar);
}

void SpriteDragEffect::Awake() {
    // Resolve knows the tool's own rows by this prefix, so a name set by hand that starts with it
    // is treated as one too.
    m_ownPrefix = StringExtention::UppercaseFirst(name()) + "_";
    auto ownRow = [this](std::string& sound, const char* suffix) {
        if (sound.empty()) sound = m_ownPrefix + suffix;
    };
    ownRow(startDragVoice, "sdv");
    ownRow(startDragSound, "sds");
    ownRow(endDragSound, "eds");
    ownRow(draggingLoopSound, "dls");
    ownRow(hoveringLoopSound, "hls");
    ownRow(workSound, "wk");

    auto ownChild = [this](Ref<ParticleSystem>& particles, std::string_view name) {
        if (Ref<Object> child = object().TryFind(name); child && !particles) particles = child->Get<ParticleSystem>();
    };
    ownChild(draggingPar, "draggingPar");
    ownChild(hoveringPar, "hoveringPar");
    ownChild(workPar, "workPar");
}

void SpriteDragEffect::Start() {
    m_drag = Get<SpriteDrag>();
    if (!m_drag) return;
    m_drag->OnBeginDragAction.Add(this, [this] { OnBeginDrag(); });
    m_drag->OnEndDragAction.Add(this, [this] { OnEndDrag(); });
    m_drag->OnDragInterruptedAction.Add(this, [this] { StopCarrying(); });

    if (auto hover = Get<SpriteDragHoverListener>()) {
        // The event comes again in every further report on the same target, so StartHovering must
        // bear repeated calls. The first report raises OnHoverEnterEvent instead and starts
        // nothing here.
        hover->callBack.OnHoverInEvent.Add(this, [this] { StartHovering(); });
        hover->callBack.OnHoverExitEvent.Add(this, [this] { StopHovering(); });
        // A target that is destroyed under the tool is never exited.
        hover->callBack.OnHoverOutEvent.Add(this, [this] { StopHovering(); });
    }
}

// ---- Following the drag

void SpriteDragEffect::OnBeginDrag() {
    // The counter starts at 1: the first drag brings it to 0 and speaks, the next ones make it -1,
    // -2 and so on, and stay silent.
    if (--m_startDragVoPlayTimes == 0) PlayVoice(Resolve(startDragVoice));
    PlaySound(Resolve(startDragSound, "pickUp"));
    if (!m_drag->isDragging()) return;  // An earlier listener has taken the tool over already.
    // The name is stored even when it resolves to an empty one; playing and stopping both pass an
    // empty key by.
    PlayLoopSound(m_draggingLoop.emplace(Resolve(draggingLoopSound)));
    if (draggingPar) draggingPar->Play();
}

void SpriteDragEffect::OnEndDrag() {
    PlaySound(Resolve(endDragSound, "putDown"));
    StopCarrying();
}

void SpriteDragEffect::StopCarrying() {
    // The exchange empties the member as it reads it, so the loop is stopped once, even if a
    // release is followed by a disable.
    if (auto loop = std::exchange(m_draggingLoop, {})) StopLoopSound(*loop);
    if (draggingPar) draggingPar->Stop();
    StopHovering();
}

void SpriteDragEffect::StartHovering() {
    if (!m_drag->isDragging()) return;  // As above.
    if (!m_hoveringLoop) PlayLoopSound(m_hoveringLoop.emplace(Resolve(hoveringLoopSound, OfFamily(true))));
    if (hoveringPar && !hoveringPar->isPlaying()) hoveringPar->Play();
}

void SpriteDragEffect::StopHovering() {
    if (auto loop = std::exchange(m_hoveringLoop, {})) StopLoopSound(*loop);
    if (hoveringPar) hoveringPar->Stop();
}

// ---- Work

void SpriteDragEffect::PlayWorkSound(bool loop) {
    std::string sound = Resolve(workSound, OfFamily(loop));
    loop ? PlayLoopSound(sound) : PlaySound(sound);
}

void SpriteDragEffect::StopWorkSound(bool loop) {
    // The name is worked out anew, so `loop` must be the same as in PlayWorkSound. With the family
    // "rub" and no own row, true leads to "rubLoop" and false to "rubOnce", and the flag also
    // picks the way of stopping.
    std::string sound = Resolve(workSound, OfFamily(loop));
    loop ? StopLoopSound(sound) : StopSound(sound);
}

void SpriteDragEffect::PlayWorkPar() {
    if (workPar) workPar->Play();
}

void SpriteDragEffect::StopWorkPar() {
    if (workPar) workPar->Stop();
}

// ---- Sounds

/// The stand-in, if `sound` is one of the tool's own rows and the table does not have it.
std::string SpriteDragEffect::Resolve(const std::string& sound, std::string_view standIn) const {
    if (!sound.starts_with(m_ownPrefix)) return sound;
    // Own rows exist only in a sound table; where sounds are paths, an unset one is silent.
    if (!useKeySound) return {};
    std::string path;
    if (AudioUtil::TryGetSound(world(), sound, path)) return sound;
    // A family's name that leads nowhere is a slip, and is left to be warned of.
    bool inFamily = !sounds.empty() && standIn.starts_with(sounds);
    return std::string(inFamily || AudioUtil::TryGetSound(world(), standIn, path) ? standIn : "");
}

std::string SpriteDragEffect::OfFamily(bool loop) const {
    return sounds.empty() ? "" : sounds + (loop ? "Loop" : "Once");
}

void SpriteDragEffect::PlaySound(std::string_view key, float delay) {
    if (key.empty()) return;
    useKeySound ? AudioUtil::PlaySound(world(), key, {}, delay)
                : AudioManager::Instance(world()).PlaySoundEffect(key, 1, delay);
}

void SpriteDragEffect::StopSound(std::string_view key) {
    if (key.empty()) return;
    useKeySound ? AudioUtil::StopSound(world(), key) : AudioManager::Instance(world()).StopSoundEffect(key);
}

void SpriteDragEffect::PlayLoopSound(std::string_view key) {
    if (key.empty()) return;
    useKeySound ? AudioUtil::PlayMusic(world(), key, true) : AudioManager::Instance(world()).PlayMusic(key, 1, true);
}

void SpriteDragEffect::StopLoopSound(std::string_view key) {
    Ref<AudioManager> audio = Current<AudioManager>(world());
    // OnDisable leads here too, so having no audio manager has to be bearable.
    if (key.empty() || !audio) return;
    useKeySound ? AudioUtil::StopMusicByName(world(), key) : audio->StopMusicByPath(key);
}

void SpriteDragEffect::PlayVoice(std::string_view voice, float delay) {
    auto isVoice = [](Object& sound) { return sound.tag == voiceTag; };
    if (voice.empty() || AudioManager::Instance(world()).object().Search(Among::Active, isVoice)) return;
    // The tag is what lets the search above find this line while its object is active. If no
    // source comes back, nothing is tagged.
    if (auto source = AudioUtil::PlaySound(world(), voice, {}, delay)) source->object().tag = voiceTag;
}

}  // namespace quillabo
