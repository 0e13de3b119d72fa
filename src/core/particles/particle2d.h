// A pool of textured quads, simulated on the processor. Only setting the capacity allocates. Particle2DSystem and
// Particle2DCanvas run one in a scene.
#pragma once

#include <limits>

#include "core/particles/particle2d_config.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace quillabo {

class Particle2D {
public:
    /// In world space, the particles of a gravity emitter stay behind when it moves.
    enum class Space { World, Local };

    static constexpr int MAX_NUM_PARTICLES = 16383;
    static constexpr float endless = std::numeric_limits<float>::max();

    explicit Particle2D(uint64_t seed = 0) : random(seed) {}

    /// Particles a second, and the seconds left to emit them.
    float emissionRate = 10, emissionTime = 0;
    float emitterX = 0, emitterY = 0;
    Space simulationSpace = Space::World;
    /// It has stopped emitting, and its last particle has gone.
    Event<> OnComplete;

    void Init(Ref<Object> transform, bool play);
    /// With `prewarm`, a looping emitter starts as if it had been running for a particle's life.
    void SetParticle2DConfigVO(Particle2DConfig config, bool prewarm);
    const Particle2DConfig& config() const { return m_config; }
    int capacity() const { return static_cast<int>(pool.size()); }
    /// Removes all particles.
    void setCapacity(int capacity);

    /// Without a duration, for as long as its configuration says.
    void Play(std::optional<float> duration = {});
    /// Its particles live on, unless they are cleared.
    void Stop(bool clear);
    void Clear();
    /// Adds particles at once, each of a random age.
    void Populate(int count);
    void AdvanceTime(float seconds);

    bool isEmitting() const { return emissionTime > 0 && emissionRate > 0; }
    bool isOver() const { return live == 0; }
    /// It has been started at some time.
    bool isPlaying() const { return m_IsPlayed; }
    int numParticles() const { return live; }

    Vec2 textureSize() const;
    /// One quad for each live particle, in the owner's space. It is laid out anew by each call.
    const Mesh& BuildMesh();

private:
    /// A particle's position and motion are read as its emitter's type says.
    struct Particle {
        Color color, colorDelta;
        Vec2 position{0};
        float scale = 1, scaleDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float currentTime = 0, totalTime = 0;

        Vec2 start{0}, velocity{0};
        float radialAcceleration = 0, tangentialAcceleration = 0;

        float emitRadius = 0, emitRadiusDelta = 0;
        float emitRotation = 0, emitRotationDelta = 0;
    };

    void Emit(float seconds);
    /// Readies the first free particle. False if it would have no life at all.
    bool InitParticle();
    void Advance(Particle& particle, float seconds) const;
    float Vary(float value, float variance) { return value + variance * random.Range(-1.0f, 1.0f); }
    Color Vary(Color value, Color variance);
    float ConfiguredDuration() const { return m_config.isLooop ? endless : m_config.defaultDuration; }
    bool leavesTrail() const;
    void ResizeMesh();

    Particle2DConfig m_config;
    Ref<Object> owner;
    Random random;
    /// The live ones are packed at the front.
    std::vector<Particle> pool;
    int live = 0;
    /// How long ago the next particle was due.
    float m_FrameTime = 0;
    bool m_IsPlayed = false;
    Mesh m_mesh;
};

}  // namespace quillabo
