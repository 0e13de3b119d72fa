// For a bone that takes its rotation or its size from another object instead of from its parent.
#pragma once

#include "engine/scene/component.h"

namespace quillabo::Bone2D {

class Bone : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> inheritRotation, inheritScale;

private:
    void LateUpdate() override;
};

/// Sets the local scale that gives this `lossyScale`. An axis that a parent has scaled to nothing is left alone.
void SetWorldScale(Object& object, Vec3 scale);

}  // namespace quillabo::Bone2D
