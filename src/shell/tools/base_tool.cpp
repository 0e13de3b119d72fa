/*
 * Follows two streams of events for one tool: those of its CanvasDrag, which drive the steps from
 * picking up to arriving back, and those of the pointer on its own element. Until the drag has
 * taken the tool, pointer movement goes to the surrounding page view, so the same gesture can turn
 * the page. The two meet in m_isDragTool: both streams set it, and while it is true the element
 * takes no presses. Looks return to rest when the way back is over, but the drag loop stops as
 * soon as the drag ends.
 */
#include "shell/tools/base_tool.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/widgets/page_view.h"

namespace quillabo {
namespace {

/// A drag that ends slower and nearer than this, in pixels, was a tap by an unsteady finger.
constexpr float tapSpeed = 1.1f, tapReach = 12;
/// Degrees from the vertical within which a drag goes up.
constexpr float upwardSpread = 60;

}  // namespace

QUILLABO_COMPONENT(BaseTool);

void BaseTool::Describe(Description& d) {
    d.Field("keepStatus", &BaseTool::keepStatus);
    d.Field("tool_default_Image", &BaseTool::tool_default_Image);
    d.Field("tool_bottom_img", &BaseTool::tool_bottom_img);
    d.Field("tool_extra_img", &BaseTool::tool_extra_img);
    d.Field("tool_used_sprite", &BaseTool::tool_used_sprite);
    d.Field("tool_default_go", &BaseTool::tool_default_go);
    d.Field("tool_use_go", &BaseTool::tool_use_go);
    d.Field("enableClickAnim", &BaseTool::enableClickAnim);
    d.Field("jumpHeight", &BaseTool::jumpHeight);
    d.Field("rotateAngle", &BaseTool::rotateAngle);
    d.Field("canEdgeFlip", &BaseTool::canEdgeFlip);
    d.Field("edgeDistance", &BaseTool::edgeDistance);
    d.Field("clickToolSound", &BaseTool::clickToolSound);
    d.Field("clickToolSoundPath", &BaseTool::clickToolSoundPath);
    d.Field("startDragSound", &BaseTool::startDragSound);
    d.Field("startDragSoundPath", &BaseTool::startDragSoundPath);
    d.Field("startDragVoice", &BaseTool::startDragVoice);
    d.Field("startDragVoicePath", &BaseTool::startDragVoicePath);
    d.Field("dragingToolSound", &BaseTool::dragingToolSound);
    d.Field("dragingToolSoundPath", &BaseTool::dragingToolSoundPath);
    d.Field("endDragSound", &BaseTool::endDragSound);
    d.Field("endDragSoundPath", &BaseTool::endDragSoundPath);
    d.Field("dragDestroyTip", &BaseTool::dragDestroyTip);
    d.Field("dragHideTip", &BaseTool::dragHideTip);
    d.Field("draggingTip", &BaseTool::draggingTip);
    d.Field("draggingTips", &BaseTool::draggingTips);
    d.Field("hideDragginTipsTime", &BaseTool::hideDragginTipsTime);
    d.Field("onToolPreStart", &BaseTool::onToolPreStart);
    d.Field("onToolStart", &BaseTool::onToolStart);
    d.Field("onToolEnd", &BaseTool::onToolEnd);
    d.Field("onToolClick", &BaseTool::onToolClick);
    d.Method("HideDraggingTips", &BaseTool::HideDraggingTips);
    d.Method("PlayRotateAnim", &BaseTool::PlayRotateAnim);
    d.Method("ResetStatus", &BaseTool::ResetStatus);
    d.Method("ResetAnim", &BaseTool::ResetAnim);
    d.Method("SetTouchEnable", &BaseTool::SetTouchEnable);
    d.Method("SetDragEnable", &BaseTool::SetDragEnable);
    d.Method("CancelDrag", &BaseTool::CancelDrag);
}

Ref<BaseTool>& BaseTool::currentTool(World& world) {
    return Current<BaseTool>(world);
}

void BaseTool::Start() {
    RememberPicture();
    m_draggingTips = draggingTips;
    m_pageView = object().GetInParents<PageView>();
    m_drag = Get<CanvasDrag>();
    // A tool without a CanvasDrag only takes taps. Its page view is already set by now, so swipes
    // on it still turn pages.
    if (!m_drag) return;
    m_drag->OnBeginDragAction.Add(this, &BaseTool::OnDragToolBegin);
    m_drag->OnDragAction.Add(this, &BaseTool::OnDragTool);
    m_drag->OnEndDragAction.Add(this, &BaseTool::OnDragToolEnd);
    m_drag->OnTweenStartAction.Add(this, &BaseTool::OnDragToolTweenStart);
    m_drag->OnTweenOverAction.Add(this, &BaseTool::OnDragToolTweenOver);
}

/// If it is in the child's hand, no end of the drag will come.
void BaseTool::OnDisable() {
    m_isDown = m_isDragTool = false;
    StopSounds();
}

// ---- The steps of a drag

void BaseTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData&) {
    // Raised while the tool still has its resting look; onToolStart follows once the looks, tips
    // and sounds have changed.
    onToolPreStart.Raise();
    if (dragDestroyTip) dragDestroyTip->Destroy();
    if (dragHideTip) dragHideTip->SetActive(false);
    ShowDraggingTips(true);
    ShowInUse(true);
    if (tool_extra_img) tool_extra_img->object().SetParent(drag->prevParent());
    m_isDragTool = true;
    PlayDragSounds();
    onToolStart.Raise();

    if (hideDragginTipsTime <= 0) return;
    // The timer of the drag before may still be running. If that drag began at 0 and this one at 2
    // seconds, the old timer would hide the tips at 3, after one second instead of three.
    CancelInvoke("HideDraggingTips");
    Invoke("HideDraggingTips", hideDragginTipsTime);
}

void BaseTool::OnDragTool(Ref<CanvasDrag>, const PointerEventData& eventData) {
    FlipTool(eventData.position);
}

void BaseTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData*) {
    HideDraggingTips();
    // In a tray it takes no presses until it is back; but only one that is on its way will ever get there.
    m_isDragTool = m_pageView && drag->isBacking();
    // The page may have moved a little before the tool was picked up.
    HoldPage();
    onToolEnd.Raise();
    StopSounds();
}

void BaseTool::OnDragToolTweenStart(Ref<CanvasDrag>) {
    PlayEffect(endDragSound, endDragSoundPath);
}

void BaseTool::OnDragToolTweenOver(Ref<CanvasDrag>) {
    // Only now, on arrival, does the tool look at rest again; letting go is not enough.
    ShowInUse(false);
    if (tool_extra_img) {
        // Undoes the move to the tray made when the drag began, with the image first among the
        // tool's children again.
        tool_extra_img->object().SetParent(this);
        tool_extra_img->object().setSiblingIndex(0);
    }
    m_isDragTool = false;
}

Vec2 BaseTool::WorkPoint() const {
    // Needs m_drag, so it must not be called before Start or on a tool that is only tapped.
    return Camera::Main(world())->WorldToScreen(m_drag->probePosition());
}

void BaseTool::ShowDraggingTips(bool show) {
    if (draggingTip) draggingTip->SetActive(show);
    for (Ref<Object> tip : m_draggingTips)
        if (tip) tip->SetActive(show);
}

// ---- Sounds

void BaseTool::PlayDragSounds() {
    PlayEffect(startDragSound, startDragSoundPath);
    StartDragLoop();
    // The exchange leaves both fields empty, so at later drags PlayChannel finds nothing to play.
    PlayChannel(std::exchange(startDragVoice, {}), std::exchange(startDragVoicePath, {}), /*loop=*/false);
}

void BaseTool::StartDragLoop() {
    // The id below is about to be overwritten, and a loop whose id is lost could no longer be
    // stopped.
    StopSounds();
    m_dragingToolSoundId = PlayChannel(dragingToolSound, dragingToolSoundPath, /*loop=*/true);
}

void BaseTool::StopSounds() {
    if (m_dragingToolSoundId.empty()) return;
    // Asks for the current manager and allows for none, since this also runs when the tool is
    // disabled. The id is forgotten in either case.
    if (auto audio = Current<AudioManager>(world())) audio->StopMusicByGUID(m_dragingToolSoundId);
    m_dragingToolSoundId.clear();
}

void BaseTool::PlayEffect(const Clip& clip, const std::string& path) {
    if (clip) {
        AudioManager::Instance(world()).PlaySoundEffect(clip);
    } else if (!path.empty()) {
        AudioManager::Instance(world()).PlaySoundEffect(path);
    }
}

// Returns the id by which the sound can be stopped, or an empty one if there is neither clip nor
// path. StopSounds takes an empty id to mean that nothing is looping.
std::string BaseTool::PlayChannel(const Clip& clip, const std::string& path, bool loop) {
    if (clip) return AudioManager::Instance(world()).PlayMusic(clip, 1, loop);
    return path.empty() ? "" : AudioManager::Instance(world()).PlayMusic(path, 1, loop);
}

// ---- The pointer on its own element

void BaseTool::OnBeginDrag(PointerEventData& eventData) {
    // While one drag is under way a further begin is ignored. The page view gets the first in any
    // case, as it is not yet known whether the tool or the page will move.
    if (std::exchange(m_isDown, true)) return;
    if (m_pageView) m_pageView->OnBeginDrag(eventData);
}

void BaseTool::OnDrag(PointerEventData& eventData) {
    if (!m_isDown) return;
    // Asked anew at each move, because the drag may take the tool only after some of them. From
    // then on the page gets no more.
    m_isDragTool = m_drag && m_drag->isDragging();
    if (m_pageView && !m_isDragTool) m_pageView->OnDrag(eventData);
}

void BaseTool::OnEndDrag(PointerEventData& eventData) {
    // The page view has had a begin and needs a conclusion: it settles on its current page if the
    // tool was dragged, or ends the swipe as usual.
    if (m_isDragTool) {
        HoldPage();
    } else if (m_pageView) {
        m_pageView->OnEndDrag(eventData);
    }
    m_isDown = false;
}

void BaseTool::OnPointerClick(PointerEventData& eventData) {
    // Both limits must hold. A finger that ends 5 pixels away with a last step of 0.5 has tapped;
    // with a last step of 3 it has dragged.
    bool steady = glm::length(eventData.delta) < tapSpeed &&
                  glm::distance(eventData.position, eventData.pressPosition) < tapReach;
    if (!eventData.dragging || steady) {
        // Only the jump depends on an enabled drag; the sound and OnClickTool follow every tap.
        if (enableClickAnim && m_drag && m_drag->enabled()) PlayJumpAnim();
        PlayChannel(clickToolSound, clickToolSoundPath, /*loop=*/false);
        OnClickTool();
    }
    if (m_pageView) m_pageView->OnEndDrag(eventData);
}

void BaseTool::HoldPage() {
    // Going to the page that is already current slides a half-turned page back into place.
    if (m_pageView) m_pageView->GotoPage(m_pageView->currentPage(), /*anim=*/true);
}

bool BaseTool::DragValidCheck(const PointerEventData& eventData) const {
    Vec2 way = eventData.position - eventData.pressPosition;
    // The last step and the whole way must both go up. The angle is measured from the vertical: 50
    // across and 50 up gives 45 degrees and passes, while 100 across and 50 up gives about 63 and
    // fails.
    return eventData.delta.y > 0 && way.y > 0 && glm::degrees(std::atan2(std::abs(way.x), way.y)) < upwardSpread;
}

// ---- Switches

void BaseTool::SetTouchEnable(bool enable) {
    Require<Graphic>()->raycastTarget = enable;
}

bool BaseTool::GetTouchEnable() const {
    return Require<Graphic>()->raycastTarget;
}

void BaseTool::SetDragEnable(bool enable) {
    // Looked up here rather than taken from m_drag, which is null until Start, so dragging can be
    // switched before that.
    auto drag = Get<CanvasDrag>();
    if (!drag) return;
    drag->setCanDrag(enable);
    // Forgets a drag in progress, so that the element takes presses again and the next begin is
    // not ignored.
    if (!enable) m_isDown = m_isDragTool = false;
}

void BaseTool::CancelDrag() {
    if (!m_drag || !m_drag->isDragging()) return;
    // Dragging is forbidden before the tool is sent back, so it cannot be caught on its way. It
    // stays so until SetDragEnable is called with true.
    SetDragEnable(false);
    m_drag->BackPosition();
}

}  // namespace quillabo
