// How a tool of the tray looks and moves.
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/base_tool.h"

namespace quillabo {
namespace {

constexpr float poseTime = 0.5f, turnTime = 0.25f, swayTime = 0.5f;
/// Each half of a hop, and how faint the base gets meanwhile.
constexpr float hopTime = 0.1f, hopAlpha = 0.2f;

}  // namespace

// These cached values are the rest pose that FlipTool, PlayJumpAnim, PlayRotateAnim and ResetAnim
// all start from. Call it while the picture is at rest, or a pose in mid-move becomes the one it
// returns to.
void BaseTool::RememberPicture() {
    if (!tool_default_Image) return;
    m_cacheDefaultPos = tool_default_Image->rectTransform().anchoredPosition();
    m_cacheToolScale = tool_default_Image->object().localScale();
    m_cacheDefaultRotate = tool_default_Image->object().localEulerAngles();
    m_tool_default_sprite = tool_default_Image->sprite();
}

void BaseTool::ShowInUse(bool inUse) {
    if (tool_used_sprite && tool_default_Image) {
        tool_default_Image->setSprite(inUse ? tool_used_sprite : m_tool_default_sprite);
        tool_default_Image->SetNativeSize();
    }
    FadeBottom(inUse ? 0 : 1);
    if (tool_default_go) tool_default_go->SetActive(!inUse);
    if (tool_use_go) tool_use_go->SetActive(inUse);
}

void BaseTool::ShowRestPicture() {
    if (!tool_default_Image || !m_tool_default_sprite) return;
    tool_default_Image->setSprite(m_tool_default_sprite);
    if (tool_used_sprite) tool_default_Image->SetNativeSize();
}

void BaseTool::FadeBottom(float alpha) {
    if (!tool_bottom_img) return;
    // A fade or blink still running on the base would go on writing its alpha and fight the new
    // one.
    tween::Kill(tool_bottom_img);
    tween::Fade(tool_bottom_img, alpha, poseTime);
}

void BaseTool::FlipTool(Vec2 pointer) {
    // Between the two edges the tool keeps the facing it had. With an edgeDistance of 100 on a
    // screen 1000 wide, x = 50 mirrors it, 950 turns it back, and 500 changes nothing.
    bool atLeft = pointer.x<edgeDistance, atRight = pointer.x> world().screenSize().x - edgeDistance;
    if (!canEdgeFlip || !(atLeft || atRight)) return;
    // Built from the cached scale, not the present one, so that repeated moves along an edge do
    // not flip it back and forth.
    Vec3 scale = m_cacheToolScale * Vec3(atLeft ? -1 : 1, 1, 1);
    tool_default_Image->object().setLocalScale(scale);
    if (tool_use_go) tool_use_go->setLocalScale(scale);
}

void BaseTool::PlayJumpAnim() {
    auto setUsable = [this](bool usable) {
        if (m_drag) m_drag->setEnabled(usable);
        setEnabled(usable);
    };
    setUsable(false);
    // The tool owns the jump, so that a change of pose in mid-air cannot leave it switched off.
    Sequence jump(this);
    // Two hops, the second half as high: a jumpHeight of 40 gives 40, 0, 20 and 0 above the rest
    // position, 0.4 seconds in all.
    for (float height : {jumpHeight, 0.0f, jumpHeight / 2, 0.0f})
        jump.Append(tween::AnchorMoveY(tool_default_Image, m_cacheDefaultPos.y + height, hopTime));
    jump.OnComplete([setUsable] { setUsable(true); });

    if (!tool_bottom_img) return;
    // This one belongs to the base image, so a later FadeBottom can cut it short.
    Sequence blink(tool_bottom_img);
    for (float alpha : {hopAlpha, 1.0f, hopAlpha, 1.0f}) blink.Append(tween::Fade(tool_bottom_img, alpha, hopTime));
}

void BaseTool::PlayRotateAnim() {
    Ref<Object> picture = tool_default_Image;
    tween::Kill(picture);
    tween::AnchorMoveY(picture, m_cacheDefaultPos.y + jumpHeight, poseTime);
    tween::LocalRotate(picture, rotateAngle, turnTime).OnComplete([picture, angle = rotateAngle] {
        // Swings between angle and -angle until something kills the picture's tweens. The angle is
        // copied when the turn starts, so later changes to rotateAngle do not reach this swing.
        tween::LocalRotate(picture, -angle, swayTime).SetEase(Ease::Linear).SetLoops(forever, Loop::Yoyo);
    });
    FadeBottom(0);
}

void BaseTool::ResetAnim() {
    if (Ref<Object> picture = tool_default_Image) {
        // The sway of PlayRotateAnim has no end of its own and would overrule the turn back.
        tween::Kill(picture);
        tween::AnchorMove(picture, m_cacheDefaultPos, poseTime);
        tween::LocalRotate(picture, m_cacheDefaultRotate, turnTime);
        tween::Scale(picture, m_cacheToolScale, poseTime);
    }
    FadeBottom(1);
}

}  // namespace quillabo
