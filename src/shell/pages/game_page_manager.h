// Every scene that the loading screen brings in has one of these. It preloads, calls `Init`, removes the loading
// screen and then starts the page in `OnLoadingRemoved`. Level code reaches praise, sparkles, the game view and the
// overlay through it.
#pragma once

#include <span>

#include "shell/pages/base_page_manager.h"

namespace quillabo {

class BaseGameUIController;
class BaseGameViewController;
class ParticleSystem;

class GamePageManager : public BasePageManager {
public:
    static void Describe(Description& d);

    /// The page of the level or home scene; null on the map and in the story.
    static Ref<GamePageManager> gamePageInstance(World& world);

    Ref<Object> fingerTip;

    // Found at creation on the active objects "leveldone", "tool_small", "GameView" and "Canvas"; null without them.
    Ref<ParticleSystem> levelfinishParticle, quanpingsmallParticle;
    Ref<BaseGameViewController> baseGameViewController;
    Ref<BaseGameUIController> baseGameUIController;
    int currentLevelIndex = -1;

    virtual int GetLevelIndex() const { return -1; }
    /// Counts the recipe, cheers, and goes back to the map.
    virtual void SetLevelComplete();

    // ---- Praise. Nothing is said while a sound tagged "Voice" is playing.

    void PlayRandomAwardSoundImmediately();
    /// The same on every second call.
    void PlayRandomAwardSound();
    /// `index` counts from 1.
    void PlayLongAwardImmediately(int index);
    void ResetAwardCount() { _randCount = 0; }
    /// The list must outlive the page.
    void SetSounds(std::span<const std::string_view> snd) { _sounds = snd; }
    std::shared_ptr<const AudioClip> GetCachedSound(std::string_view path);

    // ---- The sparkle of a small reward. The children of the object "SmallPars" take turns.

    /// With `newParticle` a copy plays, so that a sparkle that is still running is not taken away.
    void PlaySmallParticleAt(Vec3 position, bool newParticle = false);
    void PlaySmallParticleAt(Ref<Object> t, bool newParticle = false);

    void ShowFingerTip();
    void ShowFingerTip(Vec3 worldPos);
    void HideFingerTip();

protected:
    void Awake() override;
    void Start() override { StartPreLoad(); }
    void PreLoadComplete() override;

    /// The page's own set-up, while the loading screen still covers it.
    virtual void Init() = 0;
    void RemoveLoading();
    virtual void OnLoadingRemoved() {}

private:
    Routine CompleteLevel();
    void AdvanceAwardCount();
    void Praise(std::span<const std::string_view> voices, int index);

    Ref<Object> _smallParsParent;
    std::span<const std::string_view> _sounds, _longAwardSounds;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _cachedAudioClips;
    int _randCount = 0, _randomSmallParIndex = 0;
};

}  // namespace quillabo
