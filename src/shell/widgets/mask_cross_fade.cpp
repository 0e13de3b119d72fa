/*
 * Fades a covering image in and out, either with callbacks or as routines that a caller can await
 * whole or in halves. `Cover` makes the image catch presses before it starts to fade in, and that
 * ends only when a fade out is complete. A caller of `WaitCrossCoverAppear` must therefore run
 * `WaitCrossCoverDisappear` later, or the screen stays covered.
 */
#include "shell/widgets/mask_cross_fade.h"

#include "engine/canvas/image.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float holdTime = 0.2f;

}  // namespace

QUILLABO_COMPONENT(MaskCrossFade);

Ref<MaskCrossFade> MaskCrossFade::Instance(World& world) {
    return Current<MaskCrossFade>(world);
}

void MaskCrossFade::Awake() {
    // A second cover destroys its own object and leaves the first one registered.
    if (Instance(world())) return object().Destroy();
    Current<MaskCrossFade>(world()) = this;
    object().name = "MaskCrossFade";
    _maskImage = Require<Image>();
}

Tween MaskCrossFade::Cover(float dt) {
    _maskImage->raycastTarget = true;
    return tween::Fade(_maskImage, 1, dt);
}

void MaskCrossFade::CrossFade(Callback onCover, Callback onEnd, float dt) {
    Cover(dt).OnComplete(this, [=, this] {
        // Started first, so that a callback that fails cannot leave the screen covered.
        tween::Fade(_maskImage, 0, dt).SetDelay(holdTime).OnComplete(this, [this, onEnd] {
            // Presses get through again before `onEnd` runs.
            _maskImage->raycastTarget = false;
            if (onEnd) onEnd();
        });
        if (onCover) onCover();
    });
}

Routine MaskCrossFade::WaitCrossFade(Callback onCover, float dt) {
    co_await WaitCrossCoverAppear(dt);
    // Runs under the full cover, and the hold of 0.2 s is counted from its return.
    if (onCover) onCover();
    co_await Seconds(holdTime);
    co_await WaitCrossCoverDisappear(dt);
}

Routine MaskCrossFade::WaitCrossCoverAppear(float dt) {
    co_await Cover(dt);
}

Routine MaskCrossFade::WaitCrossCoverDisappear(float dt) {
    co_await tween::Fade(_maskImage, 0, dt);
    _maskImage->raycastTarget = false;
}

}  // namespace quillabo
