/*
 * Carries a page from creation to play and gives level code its praise, sparkles and finger tip.
 * Awake looks up the scene's objects; when the preload ends, PreLoadComplete runs the page's Init
 * and asks the loading screen to go, and OnLoadingRemoved follows once it has gone.
 * SetLevelComplete closes the round with a cheer and a new loading screen to the map. The praise
 * methods all speak through Praise, which keeps voices from overlapping.
 */
#include "shell/pages/game_page_manager.h"

#include "core/audio/audio_manager.h"
#include "core/progress/progress_store.h"
#include "core/util/util.h"
#include "engine/particles/particle_system.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/hud/base_game_view_controller.h"
#include "shell/loading/block_layer.h"
#include "shell/loading/loading.h"
#include "shell/pages/game_manager.h"

namespace quillabo {
namespace {

constexpr std::string_view voiceTag = "Voice";
constexpr float cheerTime = 2;

template <class T>
Ref<T> FindOn(World& world, std::string_view objectName) {
    Ref<Object> object = world.Find(objectName);
    return object ? object->Get<T>() : nullptr;
}

// A voice counts as playing for as long as its tagged object is a child of the audio manager's
// object.
bool VoiceIsPlaying(World& world) {
    for (const Object& sound : AudioManager::Instance(world).object().children())
        if (sound.tag == voiceTag) return true;
    return false;
}

}  // namespace

void GamePageManager::Describe(Description& d) {
    BasePageManager::Describe(d);
    d.Field("fingerTip", &GamePageManager::fingerTip);
}

Ref<GamePageManager> GamePageManager::gamePageInstance(World& world) {
    return Current<GamePageManager>(world);
}

void GamePageManager::Awake() {
    Current<GamePageManager>(world()) = this;
    levelfinishParticle = FindOn<ParticleSystem>(world(), "leveldone");
    quanpingsmallParticle = FindOn<ParticleSystem>(world(), "tool_small");
    _smallParsParent = world().Find("SmallPars");
    baseGameViewController = FindOn<BaseGameViewController>(world(), "GameView");
    baseGameUIController = FindOn<BaseGameUIController>(world(), "Canvas");
    // The call is virtual, so a level's own number lands here; a page without an override keeps
    // -1.
    currentLevelIndex = GetLevelIndex();
    _sounds = GameManager::AwardSounds;
    _longAwardSounds = GameManager::LongAwardSounds;
}

void GamePageManager::PreLoadComplete() {
    BasePageManager::PreLoadComplete();
    Init();
    RemoveLoading();
}

void GamePageManager::RemoveLoading() {
    auto loading = Loading::current(world());
    // Without a screen there is no removal to wait for, so the page starts at once.
    if (!loading) return OnLoadingRemoved();
    loading->OnRemoved.Add(this, [this] { OnLoadingRemoved(); });
    loading->Remove();
}

void GamePageManager::SetLevelComplete() {
    Run(CompleteLevel());
}

Routine GamePageManager::CompleteLevel() {
    ProgressStore::instance(world()).SaveLvCompleteCount();
    AudioManager::Instance(world()).PlaySoundEffect("UI/all_done");
    if (levelfinishParticle) levelfinishParticle->Play();
    BlockLayer::Show(world());
    co_await Seconds(cheerTime);
    BlockLayer::Remove(world());
    Loading::Create(world(), "MapPage", 0.5f);
}

void GamePageManager::AdvanceAwardCount() {
    // The counter moves before it is used, so the first praise after a reset is entry 1, the
    // second in the list. With 19 voices, 18 is followed by 0.
    if (++_randCount >= std::ssize(_sounds)) _randCount = 0;
}

void GamePageManager::PlayRandomAwardSoundImmediately() {
    AdvanceAwardCount();
    Praise(_sounds, _randCount);
}

void GamePageManager::PlayRandomAwardSound() {
    AdvanceAwardCount();
    // Silent calls move the counter too: from 0, the first call gives 1 and stays silent, the
    // second gives 2 and speaks.
    if (_randCount % 2 == 0) Praise(_sounds, _randCount);
}

void GamePageManager::PlayLongAwardImmediately(int index) {
    Praise(_longAwardSounds, index - 1);
}

void GamePageManager::Praise(std::span<const std::string_view> voices, int index) {
    // Drops an index outside the list, such as the -1 that a long award of 0 turns into, and index
    // 0 when the list is empty.
    if (index < 0 || index >= std::ssize(voices) || VoiceIsPlaying(world())) return;
    auto clip = GetCachedSound(voices[static_cast<size_t>(index)]);
    if (!clip) return;
    if (auto sound = AudioManager::Instance(world()).PlaySoundEffect(clip)) sound->object().tag = voiceTag;
}

std::shared_ptr<const AudioClip> GamePageManager::GetCachedSound(std::string_view path) {
    if (auto known = _cachedAudioClips.find(path); known != _cachedAudioClips.end()) return known->second;
    auto clip = AudioClip::Load(world(), path);
    if (!clip) Util::LogColor(world(), fmt::format("{} not exist!", path), "yellow");
    // A failed load is stored as well, so a missing clip is looked for and logged once per page
    // and not on every call.
    _cachedAudioClips.emplace(path, clip);
    return clip;
}

void GamePageManager::PlaySmallParticleAt(Ref<Object> t, bool newParticle) {
    PlaySmallParticleAt(t->position(), newParticle);
}

void GamePageManager::PlaySmallParticleAt(Vec3 position, bool newParticle) {
    if (!_smallParsParent || _smallParsParent->childCount() == 0) return;
    if (_randomSmallParIndex >= _smallParsParent->childCount()) _randomSmallParIndex = 0;
    Ref<Object> sparkle = _smallParsParent->Child(_randomSmallParIndex++);
    if (newParticle) sparkle = sparkle->Clone();

    auto particles = sparkle->Require<ParticleSystem>();
    sparkle->setPosition(position);
    particles->Play();
    // Only the copy is destroyed, after one duration; the original stays for its next turn.
    if (newParticle) sparkle->Destroy(particles->duration);
    AudioManager::Instance(world()).PlaySoundEffect("UI/shiny");
}

void GamePageManager::ShowFingerTip() {
    if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 worldPos) {
    if (fingerTip) fingerTip->setPosition(worldPos);
    ShowFingerTip();
}

void GamePageManager::HideFingerTip() {
    if (fingerTip) fingerTip->SetActive(false);
}

}  // namespace quillabo
