// The scene's one full-screen cover. It fades in, lets the caller change what lies behind it, and fades out again,
// swallowing every press meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quillabo {

class Image;

class MaskCrossFade : public Component {
public:
    using Callback = std::function<void()>;

    /// Null if the scene has none.
    static Ref<MaskCrossFade> Instance(World& world);

    /// Each of the two fades takes `dt` seconds. Any callback may be empty.
    void CrossFade(Callback onCover, Callback onEnd, float dt);
    Routine WaitCrossFade(Callback onCover, float dt);
    Routine WaitCrossCoverAppear(float dt);
    Routine WaitCrossCoverDisappear(float dt);

private:
    void Awake() override;
    Tween Cover(float dt);

    Ref<Image> _maskImage;
};

}  // namespace quillabo
