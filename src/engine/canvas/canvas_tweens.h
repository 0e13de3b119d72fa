// The tweens of interface elements. Those of a rectangle have its object as their target, like any other move; the
// rest have the component. `Fade` and `Tint` of tweens.h work on every graphic, and `ShakePosition` in pixels.
#pragma once

#include "engine/tween/tweens.h"

namespace quillabo {

class CanvasGroup;
class Image;
class ScrollRect;
class Text;

namespace tween {

Tween AnchorMove(Ref<Object> element, Vec2 goal, float duration);
Tween AnchorMoveX(Ref<Object> element, float goal, float duration);
Tween AnchorMoveY(Ref<Object> element, float goal, float duration);
Tween AnchorJump(Ref<Object> element, Vec2 goal, Hops hops, float duration);
Tween SizeDelta(Ref<Object> element, Vec2 goal, float duration);

Tween Fill(Ref<Image> image, float amount, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
/// To a normalized position.
Tween Scroll(Ref<ScrollRect> view, Vec2 goal, float duration);
/// Replaces the label's text with more and more of this one, by whole characters. Tags take no time.
Tween Type(Ref<Text> label, std::string text, float duration);

}  // namespace tween
}  // namespace quillabo
