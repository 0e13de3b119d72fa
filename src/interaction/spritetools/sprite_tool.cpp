/*
 * Links a tool to its SpriteDrag: Start subscribes to the drag's events, which arrive at virtual
 * methods that derived tools override. Beginning a drag turns the feedback and the used sprite on,
 * and ending it turns both off. An interruption or disabling calls StopFeedback alone, so the used
 * sprite stays until ShowDefaultSprite runs.
 */
#include "interaction/spritetools/sprite_tool.h"

#include "core/audio/audio_manager.h"
#include "engine/particles/particle_system.h"

namespace quillabo {

void SpriteTool::DescribePlainTool(Description& d) {
    d.Field("usedSprite", &SpriteTool::usedSprite);
    d.Field("tips", &SpriteTool::tip);
    d.Field("draggingTips", &SpriteTool::draggingTip);
    // The key is spelled as scene files know it; correcting it would part the field from its saved
    // values.
    d.Field("dragingParticle", &SpriteTool::dragParticle);
    d.Field("beginDragSoundPath", &SpriteTool::startDragSoundPath);
    d.Field("draggingSoundPath", &SpriteTool::draggingSoundPath);
    d.Field("startDragSoundTipPath", &SpriteTool::startDragSoundTipPath);
}

// usedSprite is left out, because tools with a job register it themselves, under names that
// differ.
void SpriteTool::DescribeJobTool(Description& d) {
    d.Field("tip", &SpriteTool::tip);
    d.Field("draggingTip", &SpriteTool::draggingTip);
    d.Field("dragParticle", &SpriteTool::dragParticle);
    d.Field("startDragSoundPath", &SpriteTool::startDragSoundPath);
    d.Field("dragingToolSoundPath", &SpriteTool::draggingSoundPath);
    d.Field("startDragSoundTipPath", &SpriteTool::startDragSoundTipPath);
}

void SpriteTool::Start() {
    m_drag = Require<SpriteDrag>();
    m_drag->OnBeginDragAction.Add(this, [this] { OnBeginDragAction(); });
    m_drag->OnDragAction.Add(this, [this] { OnDragAction(); });
    m_drag->OnEndDragAction.Add(this, [this] { OnEndDragAction(); });
    m_drag->OnTweenBackAction.Add(this, [this] { OnTweenBackAction(); });
    m_drag->OnDragInterruptedAction.Add(this, [this] { StopFeedback(); });

    // The picture to swap is on what the drag moves. An unset dragTarget means this object, as it
    // does for the drag.
    m_render = (m_drag->dragTarget ? *m_drag->dragTarget : object()).Get<SpriteRenderer>();
    if (m_render) m_default = m_render->sprite();
}

void SpriteTool::OnBeginDragAction() {
    if (m_render && usedSprite) {
        // Remembers the current sprite only if the used one is not showing yet. Grabbed again
        // before the default is back, the tool would otherwise take the used sprite for its
        // default.
        if (!std::exchange(m_showsUsed, true)) m_default = m_render->sprite();
        m_render->setSprite(usedSprite);
    }
    Show(tip, false);
    Show(draggingTip, true);
    if (dragParticle) dragParticle->Play();
    PlayOnce(startDragSoundPath);
    PlayChannel(draggingSoundPath, true);
    PlayChannel(startDragSoundTipPath, false);
}

void SpriteTool::OnEndDragAction() {
    StopFeedback();
    ShowDefaultSprite();
}

void SpriteTool::StopFeedback() {
    StopChannel(draggingSoundPath);
    Show(draggingTip, false);
    if (dragParticle) dragParticle->Stop();
}

void SpriteTool::ShowDefaultSprite() {
    if (std::exchange(m_showsUsed, false) && m_render) m_render->setSprite(m_default);
}

void SpriteTool::PlayOnce(const std::string& path) const {
    if (!path.empty()) AudioManager::Instance(world()).PlaySoundEffect(path);
}

void SpriteTool::PlayChannel(const std::string& path, bool loop) const {
    if (!path.empty()) AudioManager::Instance(world()).PlayMusic(path, 1, loop);
}

void SpriteTool::StopChannel(const std::string& path) const {
    // OnDisable leads here too, so the manager may be missing.
    if (Ref<AudioManager> audio = Current<AudioManager>(world()); audio && !path.empty()) audio->StopMusicByPath(path);
}

void SpriteTool::Show(Ref<Object> object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace quillabo
