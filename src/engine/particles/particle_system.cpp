/*
 * Runs an emitter from Play until its last particle is gone, and draws it. Animate is one step: it
 * moves the living particles, lets `landing` emit where some ended, removes those, and then has
 * EmitDue add what has come due. Emit draws a particle's values at random and uses the same Move
 * to bring it up to its age. Submit lets a ParticlePainter fill the mesh once for each picture.
 */
#include "engine/particles/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/particles/particle_painter.h"
#include "engine/render/batcher.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// For each system. It limits the list in Emit and the backlog in EmitDue.
constexpr size_t mostParticles = 4096;

/// Gives each system its own seed, and leaves the world's generator to the game.
struct ParticleSeeds {
    Random random{1};
};

// A shade of -0.25 keeps three quarters of the colour, and 0.5 goes half way to white. The alpha
// stays as it was.
Color Shaded(Color color, float shade) {
    return (shade < 0 ? color * (1 + shade) : Lerp(color, Color::white, shade)).WithAlpha(color.a);
}

// Solves distance = speed * t + gravity * t² / 2 for a fall without drag, with `speed` downwards:
// 5 from rest at gravity 10 takes 10 / 10 = 1 second. The root is below the line so that gravity 0
// still works; with no speed either, the result is infinite and Emit drops the particle.
float TimeToFall(float distance, float speed, float gravity) {
    return 2 * distance / (speed + std::sqrt(speed * speed + 2 * gravity * distance));
}

/// A point of the shape, from -1 to 1 each way.
Vec2 PointIn(ParticleSystem::Shape shape, Random& random) {
    float a = random.Value(), b = random.Value();
    if (shape == ParticleSystem::Shape::Box) return Vec2(a, b) * 2.0f - 1.0f;
    // The root spreads points evenly over a disc: a quarter of them fall within half the radius,
    // which is a quarter of the area.
    return Rotated({shape == ParticleSystem::Shape::Ring ? 1 : std::sqrt(a), 0}, b * 360);
}

}  // namespace

QUILLABO_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Description& d) {
    using Self = ParticleSystem;
    Renderer::Describe(d);
    d.Field("playOnAwake", &Self::playOnAwake);
    d.Field("loop", &Self::loop);
    d.Field("duration", &Self::duration);
    d.Field("delay", &Self::delay);
    d.Field("rate", &Self::rate);
    d.Field("burst", &Self::burst);
    d.Field("space", &Self::space);
    d.Field("shape", &Self::shape);
    d.Field("area", &Self::area);
    d.Field("direction", &Self::direction);
    d.Field("arc", &Self::arc);
    d.Field("upright", &Self::upright);
    d.Field("speed", &Self::speed);
    d.Field("lifetime", &Self::lifetime);
    d.Field("gravity", &Self::gravity);
    d.Field("drag", &Self::drag);
    d.Field("fall", &Self::fall);
    d.Field("landing", &Self::landing);
    d.Field("landingShare", &Self::landingShare);
    d.Field("style", &Self::style);
    d.Field("image", &Self::images);
    d.Field("color", &Self::colors);
    d.Field("gloss", &Self::gloss);
    d.Field("shade", &Self::shade);
    d.Field("size", &Self::size);
    d.Field("angle", &Self::angle);
    d.Field("spin", &Self::spin);
    d.Field("sizeOverLife", &Self::sizeOverLife);
    d.Field("alphaOverLife", &Self::alphaOverLife);
    d.Field("colorOverLife", &Self::colorOverLife);
    d.Field("stretch", &Self::stretch);
    d.Field("sway", &Self::sway);
    d.Field("tumble", &Self::tumble);
    d.Method("Play", &Self::Play);
    d.Method("Stop", &Self::Stop);
    d.Method("Clear", &Self::Clear);
}

void ParticleSystem::Awake() {
    random = Random(world().Get<ParticleSeeds>().random.Next());
    JoinAnimationPhase(*this);
    // Else an effect that is put on a button would be hidden behind it.
    if (auto canvas = object().GetInParents<Canvas>(); canvas && sortingLayer < canvas->sortingLayer) {
        sortingLayer = canvas->sortingLayer;
        // Its own order counts from the canvas's, and puts it at least one above: on a canvas of
        // order 3, 0 becomes 4 and 5 becomes 8.
        sortingOrder = canvas->sortingOrder + std::max(sortingOrder, 1);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

// Clearing `playing` also lets a looping system begin again, which Begin would otherwise refuse.
void ParticleSystem::OnDisable() {
    playing = false;
    m_particles.clear();
}

void ParticleSystem::WithChildren(FunctionRef<void(ParticleSystem&)> act) {
    object().Search(Among::All, [&](Object& below) {
        below.ForEach<ParticleSystem>(act);
        return false;
    });
}

void ParticleSystem::Play() {
    WithChildren([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    WithChildren([](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    WithChildren([](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
    WithChildren([&](ParticleSystem& system) {
        for (float left = seconds; left > 0; left -= World::frameTime) system.Animate(std::min(left, World::frameTime));
    });
}

void ParticleSystem::Begin() {
    if (!object().activeInHierarchy() || (playing && loop)) return;
    playing = true;
    // Below 0 the clock counts out the delay. Particles of an earlier playing stay and live on.
    time = -delay;
    owed = 0;
    ++serial;
}

void ParticleSystem::Animate(float deltaTime) {
    for (Particle& particle : m_particles) Move(particle, deltaTime);
    auto ended = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    // Must come before the ended ones are erased. A system cannot land in itself, as Emit would
    // grow the list during this loop. The new origin is stepped back by the overshoot: at 3 units
    // a second and 0.01 seconds too old, by 0.03.
    if (landing && landing.get() != this && landing->activeAndEnabled())
        for (const Particle& particle : m_particles)
            if (ended(particle) && random.Chance(landingShare))
                landing->Emit(particle.position - particle.velocity * (particle.age - particle.lifetime), 0);
    std::erase_if(m_particles, ended);

    if (emitting() && deltaTime > 0) EmitDue(deltaTime);
    // After Stop this stays false, even while particles are left.
    playing = emitting() || (playing && !m_particles.empty());
}

void ParticleSystem::EmitDue(float deltaTime) {
    float from = std::exchange(time, time + deltaTime);
    if (time <= 0) return;
    Vec2 origin = Origin();
    if (from <= 0) lastOrigin = origin;
    // The burst comes as the delay ends, and in a loop whenever the clock passes a multiple of
    // `duration`: with 2 seconds, going from 3.99 to 4.01 is 1 to 2 rounds.
    if (from <= 0 || (loop && std::floor(time / duration) > std::floor(from / duration)))
        for (int i = 0; i < burst; ++i) Emit(origin, 0);

    // Each is born at its own moment within the frame, so that a stream is even and follows a moving spout.
    for (owed = std::min(owed + rate * deltaTime, float(mostParticles)); owed >= 1;) {
        // The oldest comes first, so serials follow birth. At 90 a second and a step of 1/60, 1.5
        // are owed: one is born 0.5 / 90 seconds ago, and 0.5 waits for the next step.
        float age = --owed / rate;
        Emit(Lerp(origin, lastOrigin, age / deltaTime), age);
    }
    lastOrigin = origin;
}

void ParticleSystem::Emit(Vec2 origin, float age) {
    if (m_particles.size() >= mostParticles) return;
    glm::mat2 frame = space == Space::World ? glm::mat2(EmitterToWorld()) : glm::mat2(1);
    // The length of the turned and scaled y axis is the scale alone, so `upright` can drop the
    // turn and keep the size.
    float unit = glm::length(frame[1]);
    if (upright) frame = glm::mat2(unit);

    Vec2 point = PointIn(shape, random);
    // An arc of 60 about 90 gives 60 to 120 degrees.
    Vec2 heading = shape == Shape::Ring ? point : Rotated({1, 0}, direction + random.Range(-arc, arc) / 2);
    // Still in the emitter's units, like `fall` and `gravity`, as TimeToFall needs them to agree.
    Vec2 velocity = heading * speed.Draw(random);
    Color color = colors.empty() ? Color::white : colors[random.Range(0, static_cast<int>(colors.size()))];
    Particle particle{.position = origin + frame * (point * area / 2.0f),
                      .velocity = frame * velocity,
                      .unit = unit,
                      .size = size.Draw(random) * unit,
                      .angle = angle.Draw(random),
                      .spin = spin.Draw(random),
                      .age = 0,
                      .lifetime = fall > 0 ? TimeToFall(fall, -velocity.y, gravity) : lifetime.Draw(random),
                      .phase = random.Range(0.0f, 2 * pi),
                      .color = Shaded(color, shade.Draw(random)),
                      .image = random.Range(0, static_cast<int>(images.size())),
                      .serial = serial++};
    Move(particle, age);
    // Leaves out a fall that never ends, and a life already over within this step.
    if (std::isfinite(particle.lifetime) && particle.lifetime > age) m_particles.push_back(particle);
}

// The mean of the old and new velocity makes a fall without drag exact for steps of any length:
// from rest at gravity 10, one second gives 5 down. Drag divides, so it slows a particle but
// cannot turn it back.
void ParticleSystem::Move(Particle& particle, float seconds) const {
    Vec2 before = particle.velocity;
    particle.velocity.y -= gravity * particle.unit * seconds;
    particle.velocity /= 1 + drag * seconds;
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

Mat4 ParticleSystem::EmitterToWorld() const {
    // The scale applies before the object's own transform, so on the UI layer lengths become
    // pixels first.
    return glm::scale(object().localToWorld(), Vec3(object().layer == Layer::UI ? pixelsPerUnit : 1));
}

Vec2 ParticleSystem::Origin() const {
    return space == Space::World ? Vec2(position()) : Vec2(0);
}

void ParticleSystem::Submit(Batcher& batcher) {
    if (m_particles.empty()) return;
    // World particles already hold their x and y in the world and lack only the depth. Local ones
    // are carried along with the object here.
    Mat4 toWorld = space == Space::Local ? EmitterToWorld() : glm::translate(Mat4(1), Vec3(0, 0, position().z));
    ParticlePainter painter(*this, mesh);
    auto draw = [&](const Sprite& picture, int image) {
        Brush ink = brush();
        ink.texture = picture.texture().get();
        batcher.DrawMesh(painter.Paint(picture, image), toWorld, ink);
    };
    // Particles that drew an empty image are skipped, but their index still counts. The gloss
    // comes last, to lie on top.
    for (int i = 0; i < std::ssize(images); ++i)
        if (images[i]) draw(*images[i], i);
    if (gloss) draw(*gloss, ParticlePainter::glossImage);
}

}  // namespace quillabo
