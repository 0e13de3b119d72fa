// Draws the whole rig on its object as one piece, at the rig's own depth: nothing can come between its slots, and each
// run of equal materials becomes one mesh in the batcher.
#pragma once

#include "engine/render/renderer.h"

namespace quillabo::Bone2D {

class Armature;

class ArmatureMesh : public Renderer {
public:
    void Submit(Batcher& batcher) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Armature> armature;
};

}  // namespace quillabo::Bone2D
