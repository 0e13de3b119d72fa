// Mirrors a skeleton during stretches of the sequence that is played on the same object:
//
//     <SkeletalFlipTrack skeleton="mascot"> <clip start="1" duration="2"> <template flipX="true"/> </clip> ...
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class SkeletonAnimation;

struct SkeletalFlipBehaviour {
    static void Describe(Description& d);

    bool flipX = false, flipY = false;
};

/// It does not blend, loop or reach beyond its own time.
struct SkeletalFlipClip {
    static void Describe(Description& d);

    float start = 0, duration = 0;
    SkeletalFlipBehaviour behaviour;
};

class SkeletalFlipTrack : public Component {
public:
    static void Describe(Description& d);

    Ref<SkeletonAnimation> skeleton;
    std::vector<SkeletalFlipClip> clips;

private:
    void Start() override;
    void LateUpdate() override;

    Vec2 baseScale{1};
};

}  // namespace quillabo
