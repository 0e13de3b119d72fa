/*
 * Tweens the mask's rectangle as four plain numbers, read and written through a pair of callbacks.
 * Only maskSize changes here, so a SpriteMask with updateAlways off shows nothing new until
 * UpdateClip is called.
 */
#include "interaction/masks/sprite_mask_tweener.h"

#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

Vec4 ToNumbers(const Rect& rect) {
    return {rect.min(), rect.size()};
}

}  // namespace

QUILLABO_COMPONENT(SpriteMaskTweener);
QUILLABO_COMPONENT(SpriteTextureRectMaskTweener);

void SpriteMaskTweener::Describe(Description& d) {
    d.Field("targetRect", &SpriteMaskTweener::targetRect);
    d.Field("tweenTime", &SpriteMaskTweener::tweenTime);
    d.Field("tweenDelay", &SpriteMaskTweener::tweenDelay);
    d.Field("mask", &SpriteMaskTweener::mask);
    d.Field("OnComplete", &SpriteMaskTweener::OnComplete);
    d.Method("play", static_cast<void (SpriteMaskTweener::*)()>(&SpriteMaskTweener::play));
}

void SpriteMaskTweener::Start() {
    // play reads through this reference, so it must be set by the scene or here before the first
    // play.
    if (!mask) mask = OwnMask();
}

void SpriteMaskTweener::play(float time, Ease ease) {
    auto get = [this] { return ToNumbers(getMaskRect()); };
    // Takes origin and size in the order that ToNumbers packs them.
    auto set = [this](Vec4 rect) { setMaskRect({rect.x, rect.y, rect.z, rect.w}); };
    tween::To(this, get, set, ToNumbers(targetRect), time).SetDelay(tweenDelay).SetEase(ease).OnComplete([this] {
        OnComplete.Raise();
    });
}

}  // namespace quillabo
