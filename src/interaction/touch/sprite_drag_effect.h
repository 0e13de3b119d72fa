// The sounds, the first-drag voice and the particles of a dragged tool.
//
// A sound left empty is the tool's own row of the sound table: "ToolSalt_sds" for the pick-up of "toolSalt". Where the
// table has no such row, the tool gets the common pick-up and put-down sounds and those of its `sounds` family:
//
//     <SpriteDragEffect sounds="pourPowder" startDragVoice="dragToBottleVo"/>
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class ParticleSystem;
class SpriteDrag;

class SpriteDragEffect : public Component {
public:
    static void Describe(Description& d);

    /// Sounds are keys of the current sound table; otherwise they are paths.
    bool useKeySound = true;
    /// "rub" gives "rubLoop" over a target and for looped work, and "rubOnce" for other work.
    std::string sounds;
    std::string startDragVoice, startDragSound, endDragSound, draggingLoopSound, hoveringLoopSound, workSound;
    /// Unless set, the children of these names.
    Ref<ParticleSystem> draggingPar, hoveringPar, workPar;

    void PlayWorkSound(bool loop = false);
    void StopWorkSound(bool loop = false);
    void PlayWorkPar();
    void StopWorkPar();

    void PlaySound(std::string_view key, float delay = 0);
    void StopSound(std::string_view key);
    void PlayLoopSound(std::string_view key);
    void StopLoopSound(std::string_view key);
    /// Skipped while another voice line is speaking.
    void PlayVoice(std::string_view voice, float delay = 0);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { StopCarrying(); }

private:
    void OnBeginDrag();
    void OnEndDrag();
    void StopCarrying();
    void StartHovering();
    void StopHovering();
    std::string Resolve(const std::string& sound, std::string_view standIn = {}) const;
    std::string OfFamily(bool loop) const;

    Ref<SpriteDrag> m_drag;
    /// What the names of the tool's own rows start with.
    std::string m_ownPrefix;
    /// The loops that are playing.
    std::optional<std::string> m_draggingLoop, m_hoveringLoop;
    int m_startDragVoPlayTimes = 1;
};

}  // namespace quillabo
