// The small steps that every level script is built from: waits that arm a tool or a tap area until the child has used
// it, and the moves with which things come and go. Any component will do where an object is asked for.
//
//     co_await Common::MoveIn(salt);
//     co_await Common::WaitSpriteDragHoverToolHoverEnterTarget(salt, bowl);
//
// A callback may be empty. One that is not awaited can outlive its caller, so it should hold Refs.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace quillabo {

class SkeletonAnimation;
class SpriteDragHoverListener;
class UITouchScale;

inline namespace GameLogic {
namespace Common {

using Callback = std::function<void()>;
using HoverInCall = std::function<void(Ref<SpriteDragHoverListener> tool)>;
using HoverInTargetCall = std::function<void(Ref<SpriteDragHoverListener> tool, Ref<Object> target)>;

Routine WaitForSeconds(float dt);
/// Plays it once.
Routine WaitSkeletalAnimComplete(Ref<SkeletonAnimation> skeletonAnimation, std::string animName);

// ---- Dragging. A tool has a SpriteDrag and a SpriteDragHoverListener, a target a collider. These switch both on, and
// end when the listener has no target left. The overlay's hand shows the way until the tool is picked up.

/// Ends as the tool enters the target. It is left there, paused and switched off, for the script to move on.
Routine WaitSpriteDragHoverToolHoverEnterTarget(Ref<Object> tool, Ref<Object> target);
/// Calls back in every frame that the tool stays in the target; the callback removes the target when it is done.
Routine WaitSpriteDragHoverToolHoverInTarget(Ref<Object> tool, Ref<Object> target, HoverInCall hoverInCall,
                                             bool autoBack = true, bool showHand = true);
/// The same for several. The tool always goes back, and its collider stays on.
Routine WaitSpriteDragHoverToolHoverInTargets(Ref<Object> tool, std::vector<Ref<Object>> targets,
                                              HoverInTargetCall hoverInCall);
template <class T>
Routine WaitSpriteDragHoverToolHoverInTargets(Ref<Object> tool, const std::vector<Ref<T>>& targets,
                                              HoverInTargetCall hoverInCall) {
    std::vector<Ref<Object>> objects(targets.begin(), targets.end());
    return WaitSpriteDragHoverToolHoverInTargets(tool, std::move(objects), std::move(hoverInCall));
}
/// Only arms and waits: no hint, and nothing is switched off afterwards.
Routine WaitSpriteDragHoverToolHoverDone(Ref<Object> tool, Ref<Object> target);

/// Gives the tool's listener the target, and switches nothing on.
void AddTarget(Ref<Object> tool, Ref<Object> target);
/// Gives every tool the target, and waits until the caller has emptied the list, which must outlive the wait.
template <class T>
Routine WaitSpriteDragHoverToolsHoverDone(const std::vector<Ref<T>>& tools, Ref<Object> target) {
    for (const Ref<T>& tool : tools) AddTarget(tool, target);
    co_await Until([&] { return tools.empty(); });
}

// ---- Tapping. The area is activated and switched on for one tap, and its child "hand" is shown if it has one.
// Afterwards it is as active as it was, switched off, and that event has no listeners, whoever added them.

/// Without a child "hand" it shows the overlay's.
Routine WaitSpriteTouchClick(Ref<Object> touchT, Callback callback = {});
Routine WaitSpriteTouchDown(Ref<Object> touchT, Callback callback = {});
void SpriteTouchClick(Ref<Object> touchT, Callback callback);
void SpriteTouchDown(Ref<Object> touchT, Callback callback);
void UITouchClick(Ref<UITouchScale> t, Callback callback);

// ---- Coming and going. What has gone is inactive, and back at its place and size for the next time.

inline constexpr float slideTime = 0.6f;

/// From, and to, the side of the screen that it is nearer to.
Tween MoveIn(Ref<Object> t, Callback callback = {}, bool punchScale = true, float mvDuration = slideTime,
             bool sound = true);
Tween MoveOut(Ref<Object> t, Callback callback = {}, float mvDuration = slideTime);
Tween MoveDownIn(Ref<Object> t, Callback callback = {}, bool punchScale = true, float mvDuration = slideTime);
Tween MoveUpOut(Ref<Object> t, Callback callback = {}, float mvDuration = slideTime);
/// Silently, from that local x to 0.
Tween MoveInWithStartOffsetX(Ref<Object> t, float localOffsetX = -7.68f, float duration = 0.5f);
/// Silently, by that much; then it waits as far out on the other side.
Tween MoveOutWithEndOffsetX(Ref<Object> t, float localOffsetX = -7.68f, float duration = 0.5f);
/// These two first complete whatever the object is doing.
Tween ScaleIn(Ref<Object> t, Callback callback = {});
Tween ScaleOut(Ref<Object> t, Callback callback = {});

/// A bounce by that share of its size.
Tween ScaleAnim(Ref<Object> t, float duration = 0.7f, float scaleVar = 0.1f, int vibrato = 2, float elasticity = 0.5f);
/// Two hops on the spot.
Tween JumpAnim(Ref<Object> t, float duration = 0.7f, float power = 0.5f);

}  // namespace Common
}  // namespace GameLogic
}  // namespace quillabo
