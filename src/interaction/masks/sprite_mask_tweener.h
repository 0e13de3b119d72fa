// Animates the window of a mask, so that what shows through it grows, shrinks or slides.
#pragma once

#include "engine/tween/ease.h"
#include "interaction/masks/sprite_mask.h"

namespace quillabo {

class SpriteMaskTweener : public Component {
public:
    static void Describe(Description& d);

    Rect targetRect;
    float tweenTime = 1, tweenDelay = 0;
    /// The one on this object unless set.
    Ref<WindowMask> mask;
    Event<> OnComplete;

    void play() { play(tweenTime); }
    void play(float time, Ease ease = Ease::Linear);
    Rect getMaskRect() const { return mask->maskSize; }
    void setMaskRect(Rect rect) { mask->maskSize = rect; }

protected:
    void Start() override;
    virtual Ref<WindowMask> OwnMask() const { return Get<SpriteMask>(); }
};

class SpriteTextureRectMaskTweener : public SpriteMaskTweener {
    Ref<WindowMask> OwnMask() const override { return Get<SpriteTextureRectMask>(); }
};

}  // namespace quillabo
