// Bends the chain of bones from its own down to `endTransform` so that the end reaches for a target.
#pragma once

#include "engine/scene/component.h"

namespace quillabo::Bone2D {

class BoneIK : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> targetIK, endTransform;
    int iterations = 10;
    /// The share of the remaining turn that a bone makes in each pass.
    float damping = 1;
    /// The joints below the first bend anticlockwise only; otherwise clockwise only.
    bool bendPositive = true;

private:
    void LateUpdate() override;

    void TurnTowardsTarget(Object& node);
    float Limited(float angle) const;
};

}  // namespace quillabo::Bone2D
