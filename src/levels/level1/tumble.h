// Makes a lipstick spin down the screen, again and again from where it started. Disabling it holds it in mid-fall.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace quillabo::Level1 {

class Tumble : public Component {
public:
    void Begin(float delay);

private:
    void Update() override;

    Vec3 m_top{0};
    float m_goalX = 0, m_time = 0;
};

}  // namespace quillabo::Level1
