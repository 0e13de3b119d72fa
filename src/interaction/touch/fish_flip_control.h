// Keeps a fish that is turned along its path belly down: it is mirrored about its spine unless it is moving right.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class FishFlipControl : public Component {
    void Start() override { m_lastX = object().localPosition().x; }
    void Update() override;

    float m_lastX = 0;
};

}  // namespace quillabo
