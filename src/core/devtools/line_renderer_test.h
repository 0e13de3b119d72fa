// Tries out a rope: hangs a chain of bodies along its object's line, and lets `control` drag the first of them.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class LineRenderer;

class LineRendererTest final : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> control;
    /// Build the chain in the next update.
    bool setupRope = false;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    Ref<LineRenderer> render;
    int renderPointCount = 0;
};

}  // namespace quillabo
