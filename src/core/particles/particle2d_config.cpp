/*
 * Ties each parameter of an emitter to the name under which a description sets it.
 * Particle2DPlayer exposes the whole struct as its configValues, and the emitter takes its
 * settings from there. The strings are thus a format shared with written scenes: a member can be
 * renamed freely, but a changed string no longer matches what those scenes contain.
 */
#include "core/particles/particle2d_config.h"

#include "engine/render/render_assets.h"
#include "engine/scene/description.h"

namespace quillabo {

void Particle2DConfig::Describe(Description& d) {
    d.Field("sprite", &Particle2DConfig::sprite);
    // ResetParticle in Particle2DPlayer overwrites this with the picture it settles on, so the
    // sprite's texture wins when both are set.
    d.Field("texture", &Particle2DConfig::texture);
    d.Field("emitterType", &Particle2DConfig::emitterType);
    d.Field("maxParticles", &Particle2DConfig::maxParticles);
    d.Field("emitterXVariance", &Particle2DConfig::emitterXVariance);
    d.Field("emitterYVariance", &Particle2DConfig::emitterYVariance);
    // Counts only while isLooop is false; otherwise the emitter's configured duration is endless.
    d.Field("defaultDuration", &Particle2DConfig::defaultDuration);
    // Scenes write this name with three o's, as the sample in particle2d_player.h does.
    d.Field("isLooop", &Particle2DConfig::isLooop);
    d.Field("lifespan", &Particle2DConfig::lifespan);
    // With the defaults, 2 seconds varied by 1.9 gives lives from 0.1 to 3.9 seconds.
    d.Field("lifespanVariance", &Particle2DConfig::lifespanVariance);
    d.Field("startSize", &Particle2DConfig::startSize);
    d.Field("startSizeVariance", &Particle2DConfig::startSizeVariance);
    d.Field("endSize", &Particle2DConfig::endSize);
    d.Field("endSizeVariance", &Particle2DConfig::endSizeVariance);
    d.Field("emitAngle", &Particle2DConfig::emitAngle);
    // The sign of a variance makes no difference, since it is multiplied by a random number from
    // -1 to 1: the default -0.0349 strays about 2 degrees either way.
    d.Field("emitAngleVariance", &Particle2DConfig::emitAngleVariance);
    d.Field("startRotation", &Particle2DConfig::startRotation);
    d.Field("startRotationVariance", &Particle2DConfig::startRotationVariance);
    d.Field("enableEndRotation", &Particle2DConfig::enableEndRotation);
    d.Field("endRotation", &Particle2DConfig::endRotation);
    d.Field("endRotationVariance", &Particle2DConfig::endRotationVariance);
    d.Field("speed", &Particle2DConfig::speed);
    d.Field("speedVariance", &Particle2DConfig::speedVariance);
    d.Field("gravityX", &Particle2DConfig::gravityX);
    d.Field("gravityY", &Particle2DConfig::gravityY);
    d.Field("radialAcceleration", &Particle2DConfig::radialAcceleration);
    d.Field("radialAccelerationVariance", &Particle2DConfig::radialAccelerationVariance);
    d.Field("tangentialAcceleration", &Particle2DConfig::tangentialAcceleration);
    d.Field("tangentialAccelerationVariance", &Particle2DConfig::tangentialAccelerationVariance);
    d.Field("maxRadius", &Particle2DConfig::maxRadius);
    d.Field("maxRadiusVariance", &Particle2DConfig::maxRadiusVariance);
    d.Field("minRadius", &Particle2DConfig::minRadius);
    d.Field("minRadiusVariance", &Particle2DConfig::minRadiusVariance);
    d.Field("rotatePerSecond", &Particle2DConfig::rotatePerSecond);
    d.Field("rotatePerSecondVariance", &Particle2DConfig::rotatePerSecondVariance);
    d.Field("startColor", &Particle2DConfig::startColor);
    d.Field("startColorVariance", &Particle2DConfig::startColorVariance);
    d.Field("endColor", &Particle2DConfig::endColor);
    d.Field("endColorVariance", &Particle2DConfig::endColorVariance);
    d.Field("enableLifeColor", &Particle2DConfig::enableLifeColor);
    d.Field("lifeColors", &Particle2DConfig::lifeColors);
}

}  // namespace quillabo
