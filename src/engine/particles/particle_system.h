// Emits and draws particles: bursts, steady showers and poured streams. Playing, stopping and clearing reach the
// systems on the objects below it too. docs/animation.md lists its fields; content/templates/effects/ has examples.
//
// Lengths are world units at scale 1, also on the canvas. Times are seconds, angles degrees.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/curve.h"
#include "engine/particles/particle.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace quillabo {

class ParticleSystem : public Renderer, Animated {
public:
    enum class Space { World, Local };
    enum class Shape { Disc, Ring, Box };
    enum class Style { Quads, Ribbon };

    static void Describe(Description& d);

    // ---- When
    /// Whenever it is switched on.
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1, delay = 0;
    /// Particles a second, and at once at the start of each round.
    float rate = 0;
    int burst = 0;

    // ---- Where to
    Space space = Space::World;
    Shape shape = Shape::Disc;
    /// The shape's width and height.
    Vec2 area{0};
    /// Particles fly within `arc` about `direction`; a ring sends them outwards.
    float direction = 90, arc = 360;
    /// The shape and the direction ignore how the object is turned, so that a tilted bottle pours straight down.
    bool upright = false;
    Spread speed, lifetime{1};
    /// Downwards; `drag` is the share of its speed that a particle loses in a second.
    float gravity = 0, drag = 0;
    /// Above 0, a particle lives until it has fallen this far, whatever its `lifetime`.
    float fall = 0;
    /// That system emits where this one's particles end, for this share of them.
    Ref<ParticleSystem> landing;
    float landingShare = 1;

    // ---- Looks
    Style style = Style::Quads;
    /// Each particle takes one of the images and one of the colours.
    std::vector<std::shared_ptr<Sprite>> images;
    std::vector<Color> colors;
    /// Drawn over each particle without its colour: the highlights.
    std::shared_ptr<Sprite> gloss;
    /// Below 0 darkens a particle's colour; up to 1 lightens it to white.
    Spread shade;
    /// The width of the picture's box.
    Spread size{0.3f};
    Spread angle, spin;
    /// Factors, over a life from 0 to 1.
    Curve sizeOverLife, alphaOverLife, colorOverLife;
    /// Above 0, the picture's top trails behind it, and it grows by this share for each unit a second of its speed.
    float stretch = 0;
    /// How far it drifts from side to side, and how many times a second.
    Vec2 sway{0};
    /// How many times a second it flips over, as paper does.
    float tumble = 0;

    /// Starts from the beginning, unless it loops and is emitting already.
    void Play();
    /// Emits no more; the particles live out their lives.
    void Stop();
    void Clear();
    /// Advances it at once.
    void Simulate(float seconds);

    /// From `Play` until `Stop`, or until it has run its course and its last particle is gone.
    bool isPlaying() const { return playing; }
    std::span<const Particle> particles() const { return m_particles; }

    void Submit(Batcher& batcher) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float deltaTime) override;
    void WithChildren(FunctionRef<void(ParticleSystem&)> act);
    void Begin();
    bool emitting() const { return playing && (loop || time < duration); }
    void EmitDue(float deltaTime);
    void Emit(Vec2 origin, float age);
    void Move(Particle& particle, float seconds) const;
    /// From the emitter's units to the world.
    Mat4 EmitterToWorld() const;
    /// Where the emitter is in the space of its particles.
    Vec2 Origin() const;

    std::vector<Particle> m_particles;
    Random random;
    bool playing = false;
    float time = 0, owed = 0;
    int serial = 0;
    Vec2 lastOrigin{0};
    Mesh mesh;
};

}  // namespace quillabo
