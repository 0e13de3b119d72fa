// The parameters of a Particle2D emitter. Lengths are pixels, angles radians, and a variance is the most that a value
// strays either way.
#pragma once

#include <memory>

#include "engine/animation/curve.h"

namespace quillabo {

class Description;
class Sprite;
class Texture;

/// Particles fly and fall; or they circle the emitter while their radius goes from `maxRadius` to `minRadius`.
enum class EmitterType { GRAVITY, RADIAL };

struct Particle2DConfig {
    static void Describe(Description& d);

    std::shared_ptr<Sprite> sprite;
    /// The picture when there is no sprite.
    std::shared_ptr<Texture> texture;
    EmitterType emitterType = EmitterType::GRAVITY;
    int maxParticles = 500;
    float emitterXVariance = 0, emitterYVariance = 0;
    /// How long it emits unless it loops.
    float defaultDuration = 1;
    bool isLooop = true;

    float lifespan = 2, lifespanVariance = 1.9f;
    float startSize = 70, startSizeVariance = 49.53f;
    float endSize = 10, endSizeVariance = 5;
    float emitAngle = -4.7123f, emitAngleVariance = -0.0349f;
    float startRotation = 0, startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0, endRotationVariance = 0;

    float speed = 100, speedVariance = 30;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    float maxRadius = 100, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    Color startColor{1, 0.3593508f, 0, 0.6196079f}, startColorVariance = Color::clear;
    Color endColor{1, 0.3593508f, 0, 1}, endColorVariance = Color::clear;
    bool enableLifeColor = false;
    /// Multiplies a particle's colour, from 0 at its birth to 1 at its death.
    Curve lifeColors;
};

}  // namespace quillabo
