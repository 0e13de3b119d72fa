// A tool in a tray of the interface. It turns the events of the CanvasDrag beside it into steps with their looks and
// sounds, answers a tap with a jump, and passes the swipes that it does not use on to the tray's pages.
//
// Every picture, tip and sound is optional. A subclass calls the base step first; only the base raises the events.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class CanvasDrag;
class Image;
class PageView;
class Sprite;

class BaseTool : public Component,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ICanvasRaycastFilter {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    static void Describe(Description& d);
    /// The tool that the child has selected by a tap, or null.
    static Ref<BaseTool>& currentTool(World& world);

    /// `ResetStatus` leaves its progress alone.
    bool keepStatus = false;

    // ---- Looks
    /// Its picture. Jumping, tilting and mirroring move this, not the tool's own element.
    Ref<Image> tool_default_Image;
    /// What it stands on, which fades while it is in use; and what stays behind in the tray.
    Ref<Image> tool_bottom_img, tool_extra_img;
    std::shared_ptr<Sprite> tool_used_sprite;
    /// Shown at rest, and in use.
    Ref<Object> tool_default_go, tool_use_go;
    bool enableClickAnim = false;
    float jumpHeight = 25, rotateAngle = 15;
    /// Turns round within `edgeDistance` screen pixels of the left edge, and back at the right.
    bool canEdgeFlip = false;
    float edgeDistance = 20;

    // ---- Sounds. The clip wins over the path. The voice is heard at the first drag only.
    Clip clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound;
    std::string clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath, endDragSoundPath;

    // ---- Tips
    /// A drag destroys the one and hides the other.
    Ref<Object> dragDestroyTip, dragHideTip;
    /// Shown for the first `hideDragginTipsTime` seconds of a drag; with 0, for all of it.
    Ref<Object> draggingTip;
    std::vector<Ref<Object>> draggingTips;
    float hideDragginTipsTime = 3;

    Event<> onToolPreStart, onToolStart, onToolEnd, onToolClick;

    /// Null until it has started, and for a tool that is only tapped.
    Ref<CanvasDrag> drager() const { return m_drag; }

    virtual void InitStatus() {}
    virtual void ResetStatus() {}
    virtual void OnClickTool() { onToolClick.Raise(); }

    virtual void PlayJumpAnim();
    /// The selected pose: raised, and swaying.
    virtual void PlayRotateAnim();
    virtual void ResetAnim();

    /// Whether its graphic takes presses.
    virtual void SetTouchEnable(bool enable);
    bool GetTouchEnable() const;
    virtual void SetDragEnable(bool enable);
    /// Sends it back if it is being dragged, and forbids dragging.
    void CancelDrag();
    /// Stops the loop that plays while it is dragged.
    void StopSounds();
    /// Whether the pointer is going up, out of the tray; for the drag's `DragValidCheckEvent`.
    virtual bool DragValidCheck(const PointerEventData& eventData) const;

    bool IsRaycastLocationValid(Vec2) const override { return !m_isDragTool; }
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

    // The steps of a drag. The end has no pointer data when the drag sends the tool back by itself.
    virtual void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData);
    virtual void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData);
    virtual void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData);
    virtual void OnDragToolTweenStart(Ref<CanvasDrag> drag);
    virtual void OnDragToolTweenOver(Ref<CanvasDrag> drag);
    virtual void FlipTool(Vec2 pointer);

    /// Where its drag's probe is on the screen, which is how painters want it.
    Vec2 WorkPoint() const;
    void ShowRestPicture();
    void StartDragLoop();
    void PlayEffect(const Clip& clip, const std::string& path);

    Ref<CanvasDrag> m_drag;
    Ref<PageView> m_pageView;
    /// Those of `draggingTips` that are still wanted.
    std::vector<Ref<Object>> m_draggingTips;
    /// It is out of the tray; a pointer is dragging on its element.
    bool m_isDragTool = false, m_isDown = false;

private:
    void RememberPicture();
    void ShowInUse(bool inUse);
    void FadeBottom(float alpha);
    void ShowDraggingTips(bool show);
    void HideDraggingTips() { ShowDraggingTips(false); }
    void PlayDragSounds();
    std::string PlayChannel(const Clip& clip, const std::string& path, bool loop);
    void HoldPage();

    Vec2 m_cacheDefaultPos{0};
    Vec3 m_cacheToolScale{1}, m_cacheDefaultRotate{0};
    std::shared_ptr<Sprite> m_tool_default_sprite;
    std::string m_dragingToolSoundId;
};

}  // namespace quillabo
