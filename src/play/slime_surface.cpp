#include "play/slime_surface.h"

#include "engine/scene/description.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"

namespace quillabo::Level4 {
namespace {

// Lengths are design pixels; a gather is the fraction of its way to the middle that a point is drawn in.
constexpr float dentTime = 1.8f, sinkTime = 0.1f, dentDepth = 26, dentGather = 0.5f;
constexpr float rippleSpeed = 420, rippleLength = 190, rippleHeight = 17, rippleDamping = 1.3f;
constexpr float peakHeight = 62, peakGather = 0.3f;

/// 1 at 0, and next to nothing beyond 2.
float Bell(float x) {
    return std::exp(-x * x);
}

/// Sinks in quickly, and fills up slowly.
Vec2 Hollow(Vec2 from, float radius, float age) {
    float depth = glm::smoothstep(0.0f, sinkTime, age) * (1 - glm::smoothstep(sinkTime, dentTime, age));
    return -(from * dentGather + Vec2(0, dentDepth)) * depth * Bell(glm::length(from) / radius);
}

/// A swell or two that run out to the rim.
Vec2 Ripple(Vec2 from, float radius, float age) {
    float distance = glm::length(from), behindFront = (age * rippleSpeed - distance) / rippleLength;
    if (behindFront <= 0) return Vec2(0);
    float wave = std::sin(2 * pi * behindFront) * Bell(behindFront / 1.5f);
    return from / std::max(distance, radius) * wave * rippleHeight * std::exp(-rippleDamping * age);
}

}  // namespace

QUILLABO_COMPONENT(SlimeSurface);

void SlimeSurface::Describe(Description& d) {
    d.Method("Plop", &SlimeSurface::Plop);
}

void SlimeSurface::Start() {
    Require<SkeletonAnimation>()->skeleton.displacement = [self = Ref<SlimeSurface>(this)](Vec2 point) {
        return self ? self->Displacement(point) : Vec2(0);
    };
}

void SlimeSurface::Update() {
    for (Dent& dent : dents) dent.age += world().deltaTime();
}

SlimeSurface::Spot SlimeSurface::SpotAt(Vec2 at, float radius) const {
    return {(at - Vec2(position())) * pixelsPerUnit, radius};
}

void SlimeSurface::Press(Vec2 at, float radius) {
    AddDent(SpotAt(at, radius));
}

void SlimeSurface::Grip(Vec2 at, float radius) {
    grip = SpotAt(at, radius);
}

void SlimeSurface::Plop() {
    AddDent(grip);
}

void SlimeSurface::AddDent(Spot spot) {
    *std::ranges::max_element(dents, {}, &Dent::age) = {spot, 0};
}

Vec2 SlimeSurface::Displacement(Vec2 point) const {
    Vec2 hollow(0), ripples(0);
    for (const auto& [spot, age] : dents) {
        if (age >= dentTime) continue;
        // Each works on what the others have left, so that dents in one place deepen without folding the mesh over.
        hollow += Hollow(point + hollow - spot.at, spot.radius, age);
        ripples += Ripple(point - spot.at, spot.radius, age);
    }
    Vec2 from = point - grip.at;
    Vec2 peak = (Vec2(0, peakHeight) - from * peakGather) * lift * Bell(glm::length(from) / grip.radius);
    return hollow + ripples + peak;
}

}  // namespace quillabo::Level4
