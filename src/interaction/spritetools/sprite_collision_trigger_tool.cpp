/*
 * Switches the target colliders on when a drag begins and off when it ends, and in between reports
 * the first collider under the tool if it is a target. `Start` gives the drag the names of the two
 * hover methods, through which the hits arrive. `m_isSendedHover` carries over from one drag to
 * the next until the tool is back home or disabled.
 */
#include "interaction/spritetools/sprite_collision_trigger_tool.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteCollisionTriggerTool);

void SpriteCollisionTriggerTool::Describe(Description& d) {
    DescribePlainTool(d);
    d.Field("cols", &SpriteCollisionTriggerTool::cols);
    d.Field("shadow", &SpriteCollisionTriggerTool::shadow);
    d.Field("sendHoverOnce", &SpriteCollisionTriggerTool::sendHoverOnce);
    d.Field("hoverSoundPath", &SpriteCollisionTriggerTool::hoverSoundPath);
    d.Field("onHover", &SpriteCollisionTriggerTool::onHover);
    d.Field("onBeginDrag", &SpriteCollisionTriggerTool::onBeginDrag);
    d.Field("onEndDrag", &SpriteCollisionTriggerTool::onEndDrag);
    d.Method("OnToolHover", &SpriteCollisionTriggerTool::OnToolHover);
    d.Method("OnToolHoverOut", &SpriteCollisionTriggerTool::OnToolHoverOut);
}

void SpriteCollisionTriggerTool::Start() {
    SpriteTool::Start();
    EnableTargets(false);
    m_drag->sendHoverEvent = true;
    // Must match the names registered in `Describe`.
    m_drag->onHoverMethodName = "OnToolHover";
    m_drag->onHoverOutMethodName = "OnToolHoverOut";
}

void SpriteCollisionTriggerTool::OnDisable() {
    m_isSendedHover = false;
    // Runs without a drag as well, so disabling the tool also raises `onEndDrag`.
    OnEndDragAction();
}

void SpriteCollisionTriggerTool::EnableTargets(bool enable) {
    for (const Ref<Collider>& target : cols)
        if (target) target->setEnabled(enable);
}

void SpriteCollisionTriggerTool::OnBeginDragAction() {
    SpriteTool::OnBeginDragAction();
    EnableTargets(true);
    Show(shadow, false);
    onBeginDrag.Raise();
}

void SpriteCollisionTriggerTool::OnEndDragAction() {
    SpriteTool::OnEndDragAction();
    EnableTargets(false);
    // Comes before the event, so its listeners find `hoverCollider2D` already null.
    OnToolHoverOut();
    onEndDrag.Raise();
}

void SpriteCollisionTriggerTool::OnTweenBackAction() {
    Show(shadow, true);
    m_isSendedHover = false;
}

void SpriteCollisionTriggerTool::StopFeedback() {
    SpriteTool::StopFeedback();
    StopChannel(hoverSoundPath);
}

void SpriteCollisionTriggerTool::OnToolHover(const ColliderList& hoverObjs) {
    if (hoverObjs.empty() || (sendHoverOnce && m_isSendedHover)) return;
    // Only the front one counts. If it is not a target, nothing is reported, even with a target
    // further back in the list.
    Ref<Collider> hit = hoverObjs.front();
    if (std::ranges::none_of(cols, [&](Ref<Object> target) { return target == Ref<Object>(hit); })) return;

    sendHoverOnce ? PlayOnce(hoverSoundPath) : PlayChannel(hoverSoundPath, true);
    // Set before the event, so that listeners can ask which target was hit.
    m_hoverCollider2D = hit;
    onHover.Raise();
    m_isSendedHover = true;
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
    StopChannel(hoverSoundPath);
    m_hoverCollider2D = nullptr;
}

}  // namespace quillabo
