/*
 * Builds the tweens of interface elements, mostly by handing To a way to read a value, a way to
 * set it, a goal and a duration. ChangeProperty makes the two closures from a getter and a setter,
 * and ChangeRect uses it for the RectTransform of an object. Fade and Type write their own
 * closures, and AnchorJump converts its goal and leaves the rest to LocalJump.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"

namespace quillabo::tween {
namespace {

// The target is given apart from the subject, so that a tween changing a RectTransform can belong
// to its object.
template <class T, class C>
Tween ChangeProperty(Owner target, Ref<C> subject, T (C::*get)() const, void (C::*set)(T), T goal, float duration) {
    return To(target, [=] { return (*subject.*get)(); }, [=](T value) { (*subject.*set)(value); }, goal, duration);
}

template <class T>
Tween ChangeRect(Ref<Object> element, T (RectTransform::*get)() const, void (RectTransform::*set)(T), T goal,
                 float duration) {
    return ChangeProperty(element, element->Require<RectTransform>(), get, set, goal, duration);
}

}  // namespace

Tween AnchorMove(Ref<Object> element, Vec2 goal, float duration) {
    return ChangeRect(element, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, goal, duration);
}

Tween AnchorMoveX(Ref<Object> element, float goal, float duration) {
    return ChangeRect(element, &RectTransform::anchoredX, &RectTransform::setAnchoredX, goal, duration);
}

Tween AnchorMoveY(Ref<Object> element, float goal, float duration) {
    return ChangeRect(element, &RectTransform::anchoredY, &RectTransform::setAnchoredY, goal, duration);
}

Tween AnchorJump(Ref<Object> element, Vec2 goal, Hops hops, float duration) {
    // LocalJump wants a local position, so the anchor point is added: a goal of (0, 50) from an
    // anchor point at (100, 0) is (100, 50). It is read once, here, so an anchor that moves later
    // does not move the goal.
    Vec2 local = element->Require<RectTransform>()->anchorPoint() + goal;
    return LocalJump(element, {local, element->localPosition().z}, hops, duration);
}

Tween SizeDelta(Ref<Object> element, Vec2 goal, float duration) {
    return ChangeRect(element, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, goal, duration);
}

Tween Fill(Ref<Image> image, float amount, float duration) {
    return ChangeProperty(image, image, &Image::fillAmount, &Image::setFillAmount, amount, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return To(group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, duration);
}

Tween Scroll(Ref<ScrollRect> view, Vec2 goal, float duration) {
    return ChangeProperty(view, view, &ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition, goal,
                          duration);
}

Tween Type(Ref<Text> label, std::string text, float duration) {
    // Counted before the text is moved into the closure below, which leaves this string
    // unspecified.
    auto length = static_cast<float>(CountCharacters(text));
    // The closure keeps `shown`, so the string outlives the call that passes it to the label.
    auto show = [label, text = std::move(text), shown = std::string()](float typed) mutable {
        // The tweened value is a number of characters, rounded to the nearest: 2.5 shows 3.
        shown = FirstCharacters(text, static_cast<int>(std::lround(typed)));
        label->setText(shown);
    };
    // The start is 0 whatever the label holds, so typing begins from nothing.
    return To(label, [] { return 0.0f; }, std::move(show), length, duration);
}

}  // namespace quillabo::tween
