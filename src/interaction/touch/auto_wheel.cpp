/*
 * Turns the object by its speed times speedFactor in a frame: 3 units a second at a factor of 2
 * give 6 degrees.
 */
#include "interaction/touch/auto_wheel.h"

#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(AutoWheel);

void AutoWheel::Describe(Description& d) {
    d.Field("speedFactor", &AutoWheel::speedFactor);
}

void AutoWheel::Update() {
    constexpr float shortestFrame = 1e-5f;
    // Guards the division. m_prevPos stays as it is, so the way moved counts in the next longer
    // frame.
    if (world().deltaTime() < shortestFrame) return;

    Vec2 moved = Vec2(position()) - m_prevPos;
    float turn = glm::length(moved) / world().deltaTime() * speedFactor;
    object().setLocalAngle(object().localAngle() + (moved.x > 0 ? -turn : turn));
    m_prevPos = position();
}

}  // namespace quillabo
