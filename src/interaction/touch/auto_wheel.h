// Turns a wheel as its object moves: clockwise when it goes right.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class AutoWheel : public Component {
public:
    static void Describe(Description& d);

    /// Degrees a frame at a speed of one unit a second.
    float speedFactor = 2;

private:
    void Start() override { m_prevPos = position(); }
    void Update() override;

    Vec2 m_prevPos{0};
};

}  // namespace quillabo
