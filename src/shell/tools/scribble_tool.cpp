/*
 * Paints by two routes that meet in Paint and EndStroke. A dragged pen draws from the drag
 * callbacks; otherwise Update polls the pointer while this is the current tool, and takes a press
 * for a stroke once it has moved far enough. Either way Select comes first, since it claims
 * currentTool and readies the painter. PutAway gives that place up, whereupon the next Update ends
 * a finger stroke still under way.
 */
#include "shell/tools/scribble_tool.h"

#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float handFadeTime = 0.5f;
/// A finger paints once it is this many screen pixels from its press.
constexpr float moveThreshold = 10;
constexpr int fadeFrames = 50;

ScribbleTool* CurrentPen(World& world) {
    return dynamic_cast<ScribbleTool*>(BaseTool::currentTool(world).get());
}

}  // namespace

QUILLABO_COMPONENT(ScribbleTool);

void ScribbleTool::Describe(Description& d) {
    CheckedPenTool::Describe(d);
    d.Field("scribbleMode", &ScribbleTool::scribbleMode);
    d.Field("painterCanvas", &ScribbleTool::painterCanvas);
    d.Field("hand", &ScribbleTool::hand);
    d.Field("sourceTex", &ScribbleTool::sourceTex);
    d.Field("sourceTexPath", &ScribbleTool::sourceTexPath);
}

void ScribbleTool::Start() {
    BaseTool::Start();
    if (hand) m_cacheHandPos = hand->object().localPosition();
}

// ---- Taking it up and putting it away

void ScribbleTool::OnClickTool() {
    BaseTool::OnClickTool();
    if (dragged()) return;
    if (selected()) return PutAway();
    // Asked before Select, after which CurrentPen would return this pen and the animation just
    // begun would be reset.
    if (auto* other = CurrentPen(world())) other->ResetAnim();
    PlayRotateAnim();
    Select();
    if (hand) ShowHand();
}

void ScribbleTool::Select() {
    currentTool(world()) = this;
    if (m_fadeOut.running()) {
        // Or it would take the new strokes with it.
        m_fadeOut.Stop();
        painterCanvas->Dispose();
    }
    if (sourceTex || !sourceTexPath.empty()) painterCanvas->setSourceTexture(PictureOf(sourceTex, sourceTexPath));
    LendPen(*painterCanvas);
    painterCanvas->Init();
    painterCanvas->setIsErase(false);
}

void ScribbleTool::ShowHand() {
    hand->SetActive(true);
    hand->object().SetAsLastSibling();
    // PutAway may have left a fade running whose end would switch the hand off again.
    tween::KillAll(hand);
    hand->object().setLocalPosition(m_cacheHandPos);
    hand->setColor(Color::white.WithAlpha(0));
    tween::Fade(hand, 1, handFadeTime);
}

void ScribbleTool::DisableCurrentScribbleTool(World& world) {
    if (auto* pen = CurrentPen(world)) pen->PutAway();
}

void ScribbleTool::PutAway() {
    currentTool(world()) = nullptr;
    if (!dragged()) ResetAnim();
    if (!hand) return;
    tween::KillAll(hand);
    tween::Fade(hand, 0, handFadeTime).OnComplete([cursor = hand] { cursor->SetActive(false); });
}

void ScribbleTool::ResetStatus() {
    if (!keepStatus) {
        // A reset during a fade must not leave two routines working on one canvas.
        m_fadeOut.Stop();
        m_fadeOut = Run(FadeOutPaintCanvas());
        m_SendComplete = false;
    }
    // Outside the condition: keepStatus saves the painting and the completion, not the place as
    // current tool.
    DisableCurrentScribbleTool(world());
}

Routine ScribbleTool::FadeOutPaintCanvas() {
    if (!painterCanvas->isInited()) co_return;
    for (int frame = 0; frame < fadeFrames; ++frame) {
        // Falls from 1 by 0.02 a frame: frame 25 shows 0.5, and the last, 49, shows 0.02 before
        // the canvas is disposed of.
        painterCanvas->setCanvasAlpha(1 - static_cast<float>(frame) / fadeFrames);
        co_await EndOfFrame();
    }
    painterCanvas->Dispose();
}

// ---- Painting with a finger

void ScribbleTool::Update() {
    if (dragged()) return;
    if (!selected()) return LiftFinger();

    const Input& input = world().Get<Input>();
    if (input.pointerDown()) {
        if (!m_isMouseMoved) m_mousePressPos = input.pointerPosition();
        onToolStart.Raise();
        PlayEffect(startDragSound, startDragSoundPath);
    }
    input.pointerHeld() ? FollowFinger(input.pointerPosition()) : LiftFinger();
}

void ScribbleTool::FollowFinger(Vec2 finger) {
    if (!m_isMouseMoved) {
        // A distance of exactly 10 still counts as a tap and paints nothing. Once it is passed,
        // the flag spares the rest of the stroke this test.
        if (glm::distance(finger, m_mousePressPos) <= moveThreshold) return;
        m_isMouseMoved = true;
        StartDragLoop();
    }
    Ref<RectTransform> area = hand ? hand->object().holder()->Get<RectTransform>() : nullptr;
    if (!area) return Paint(finger);
    // Among three children the hand must have index 2; while a sibling lies after it, the finger
    // neither moves it nor paints.
    if (hand->object().siblingIndex() != area->object().childCount() - 1) return;
    hand->rectTransform().setAnchoredPosition(area->ScreenToLocal(finger));
    Paint(Camera::Main(world())->WorldToScreen(hand->position()));
}

void ScribbleTool::LiftFinger() {
    // Update comes here on each frame without a held finger, so the flag lets the end of a stroke
    // through just once.
    if (!std::exchange(m_isMouseMoved, false)) return;
    PlayEffect(endDragSound, endDragSoundPath);
    StopSounds();
    EndStroke();
    onToolEnd.Raise();
}

// ---- Painting with the pen itself

void ScribbleTool::OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragToolBegin(drag, eventData);
    if (!dragged()) return;
    // Before Select, or this pen would find itself as the current one and be put away at once.
    DisableCurrentScribbleTool(world());
    Select();
}

void ScribbleTool::OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) {
    BaseTool::OnDragTool(drag, eventData);
    if (dragged()) Paint(WorkPoint());
}

void ScribbleTool::OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) {
    BaseTool::OnDragToolEnd(drag, eventData);
    if (dragged()) EndStroke();
}

void ScribbleTool::Paint(Vec2 screenPos) {
    painterCanvas->Drawing(screenPos);
    CheckStroke(screenPos);
}

void ScribbleTool::EndStroke() {
    painterCanvas->EndDraw();
    EndCheckedStroke();
}

}  // namespace quillabo
