/*
 * Simulates particles in a fixed pool and writes them as quads into a mesh. The living ones fill
 * the first `live` slots: a birth takes the next slot, and a death moves the last particle into
 * the gap, so their order is not kept. AdvanceTime ages the living, then emits, then runs down the
 * emission time; BuildMesh draws whatever state that leaves. A configuration must be set first,
 * since it sizes the pool and normally fixes the emission rate.
 */
#include "core/particles/particle2d.h"

namespace quillabo {
namespace {

constexpr float smallestSize = 0.1f, leastDistance = 0.01f;

/// (cos, sin), to a few parts in a thousand at worst and with no calls: a quad's corners need no more.
Vec2 QuickDirection(float radians) {
    constexpr float roundsToWhole = 12582912;  // 1.5 * 2^23: adding it leaves a float no fraction.
    // In whole turns, with x a quarter ahead because a cosine is a sine shifted by that much.
    Vec2 turns = Vec2(0.25f, 0) + radians * (1 / (2 * pi));
    // Takes away the nearest whole number, leaving -0.5 to 0.5. The brackets must stay: regrouped,
    // the two constants would cancel.
    turns -= (turns + roundsToWhole) - roundsToWhole;
    // A parabola through the sine's zeros and peaks, which the next line bends closer. For the
    // sine of 30 degrees, turns is 1/12, the parabola gives 0.556, and 0.556 * (0.775 + 0.225 *
    // 0.556) = 0.5.
    Vec2 parabola = turns * (8.0f - 16.0f * Vec2(std::abs(turns.x), std::abs(turns.y)));
    return parabola * (0.775f + 0.225f * Vec2(std::abs(parabola.x), std::abs(parabola.y)));
}

}  // namespace

void Particle2D::Init(Ref<Object> transform, bool play) {
    owner = transform;
    m_FrameTime = emitterX = emitterY = 0;
    emissionRate = 10;
    emissionTime = play ? endless : 0;
    m_IsPlayed = play;
}

// The configuration is stored first because setCapacity reads its lifespan. Prewarming applies to
// looping effects alone, and runs one lifetime in a single step.
void Particle2D::SetParticle2DConfigVO(Particle2DConfig config, bool prewarm) {
    m_config = std::move(config);
    emissionTime = ConfiguredDuration();
    setCapacity(m_config.maxParticles);
    if (prewarm && m_config.isLooop) AdvanceTime(std::max(0.0f, Vary(m_config.lifespan, m_config.lifespanVariance)));
}

// Drops all living particles and empties the mesh, so no texture coordinates of an earlier sprite
// remain. Reserving for a full pool spares the drawing any later reallocation.
void Particle2D::setCapacity(int capacity) {
    pool.assign(std::clamp(capacity, 0, MAX_NUM_PARTICLES), {});
    live = 0;
    m_mesh.Clear();
    m_mesh.vertices.reserve(4 * pool.size());
    m_mesh.uvs.reserve(4 * pool.size());
    m_mesh.colors.reserve(4 * pool.size());
    m_mesh.triangles.reserve(6 * pool.size());
    // Births then balance deaths: 100 slots and a lifespan of 2 seconds give 50 a second. Without
    // a positive lifespan the old rate stays.
    if (m_config.lifespan > 0) emissionRate = static_cast<float>(pool.size()) / m_config.lifespan;
}

void Particle2D::Play(std::optional<float> duration) {
    m_IsPlayed = true;
    // No duration, or NaN, falls back on the configured one.
    if (emissionRate != 0) emissionTime = duration && !std::isnan(*duration) ? *duration : ConfiguredDuration();
}

void Particle2D::Stop(bool clear) {
    // Without `clear`, the living particles play out their lives.
    emissionTime = 0;
    if (clear) Clear();
}

void Particle2D::Clear() {
    live = 0;
}

// Fills free slots only, and ages each particle by a random part of its life so that they do not
// all look newborn. A failed birth still uses up one of the count.
void Particle2D::Populate(int count) {
    for (count = std::min(count, capacity() - live); count > 0; --count) {
        if (!InitParticle()) continue;
        Particle& particle = pool[live++];
        Advance(particle, random.Value() * particle.totalTime);
    }
}

void Particle2D::AdvanceTime(float seconds) {
    // Noted before anything changes, so that OnComplete is raised in the step that ends the last
    // activity and not again in idle ones.
    bool wasBusy = live > 0 || emissionTime > 0;
    for (int i = 0; i < live;) {
        if (pool[i].currentTime < pool[i].totalTime) {
            Advance(pool[i++], seconds);
        } else {
            // `i` stays put, since the particle moved here has not had its turn.
            pool[i] = pool[--live];
        }
    }
    // After the ageing loop, as Emit already advances the newborn by their share of the step.
    if (isEmitting()) Emit(seconds);
    if (emissionTime != endless) emissionTime = std::max(0.0f, emissionTime - seconds);
    if (wasBusy && live == 0 && emissionTime == 0) OnComplete.Raise();
}

// Spreads births evenly over the step. With 10 a second, a first step of 0.25 makes particles aged
// 0.25, 0.15 and 0.05 and leaves -0.05, so the next is due 0.05 into the following step.
void Particle2D::Emit(float seconds) {
    const float interval = 1 / emissionRate;
    m_FrameTime += seconds;
    // Tries are counted: a wild configuration can owe more particles than could ever be worked through.
    for (int tries = 0; m_FrameTime > 0 && live < capacity() && tries < 4 * MAX_NUM_PARTICLES; ++tries) {
        if (InitParticle()) Advance(pool[live++], m_FrameTime);
        m_FrameTime -= interval;
    }
    // Those that found no room are not made up for.
    if (m_FrameTime > 0) m_FrameTime = interval > 0 ? std::fmod(m_FrameTime, interval) - interval : 0;
}

// Fills the slot at `live` but does not count it: the caller must have made sure of room, and
// raises `live` on success.
bool Particle2D::InitParticle() {
    const Particle2DConfig& c = m_config;
    const float life = Vary(c.lifespan, c.lifespanVariance);
    // Written this way round to refuse NaN too; `life` is a divisor below.
    if (!(life > 0)) return false;
    Particle& p = pool[live] = {.totalTime = life};

    p.start = {emitterX, emitterY};
    // BuildMesh adds the owner's current offset to this. With the emitter at 0 and an unturned,
    // unscaled owner born at x = 5, the start is 5; once the owner is at 8 the offset is -8, and
    // the particle is drawn at -3 locally, still 5 in the world.
    if (leavesTrail()) p.start = -owner->ToLocal({p.start, 0});
    p.position = {Vary(p.start.x, c.emitterXVariance), Vary(p.start.y, c.emitterYVariance)};
    float angle = Vary(c.emitAngle, c.emitAngleVariance);
    p.velocity = Vary(c.speed, c.speedVariance) * Vec2(std::cos(angle), std::sin(angle));
    p.radialAcceleration = Vary(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = Vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);

    p.emitRadius = Vary(c.maxRadius, c.maxRadiusVariance);
    // Changes are stored per second: from radius 100 to 20 in 4 seconds is -20.
    p.emitRadiusDelta = (Vary(c.minRadius, c.minRadiusVariance) - p.emitRadius) / life;
    p.emitRotation = Vary(c.emitAngle, c.emitAngleVariance);
    p.emitRotationDelta = Vary(c.rotatePerSecond, c.rotatePerSecondVariance);

    if (c.sprite || c.texture) {
        float width = textureSize().x;
        // Sizes become factors of the picture's width: 32 on a picture 64 wide is 0.5.
        p.scale = std::max(Vary(c.startSize, c.startSizeVariance), smallestSize) / width;
        p.scaleDelta = (std::max(Vary(c.endSize, c.endSizeVariance), smallestSize) / width - p.scale) / life;
    }
    p.color = Vary(c.startColor, c.startColorVariance);
    p.colorDelta = (Vary(c.endColor, c.endColorVariance) - p.color) * (1 / life);
    p.rotation = Vary(c.startRotation, c.startRotationVariance);
    if (c.enableEndRotation) p.rotationDelta = (Vary(c.endRotation, c.endRotationVariance) - p.rotation) / life;
    return true;
}

Color Particle2D::Vary(Color value, Color variance) {
    for (int channel = 0; channel < 4; ++channel)
        if (variance[channel] != 0) value[channel] = Vary(value[channel], variance[channel]);
    return value;
}

[[gnu::always_inline]] inline void Particle2D::Advance(Particle& p, float seconds) const {
    // Cut to what is left of the life, so that size, colour and radius stop at their end values:
    // with 0.02 left, a step of 0.05 moves them by 0.02.
    const float dt = std::min(seconds, p.totalTime - p.currentTime);
    p.currentTime = std::min(p.currentTime + seconds, p.totalTime);

    if (m_config.emitterType == EmitterType::RADIAL) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.emitRadius += p.emitRadiusDelta * dt;
        // Worked out afresh from the emitter, so radial particles follow it when it moves.
        p.position = Vec2(emitterX, emitterY) - Vec2(std::cos(p.emitRotation), std::sin(p.emitRotation)) * p.emitRadius;
    } else {
        Vec2 away = p.position - p.start;
        // The floor avoids dividing by zero for a particle still at its start, which then gets no
        // outward or sideways push.
        away /= std::max(glm::length(away), leastDistance);
        Vec2 across{-away.y, away.x}, gravity{m_config.gravityX, m_config.gravityY};
        // Velocity comes before position, so the new speed already counts in this step.
        p.velocity += (away * p.radialAcceleration + across * p.tangentialAcceleration + gravity) * dt;
        p.position += p.velocity * dt;
    }
    p.scale += p.scaleDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.color = p.color + p.colorDelta * dt;
}

bool Particle2D::leavesTrail() const {
    return simulationSpace == Space::World && m_config.emitterType == EmitterType::GRAVITY && owner;
}

Vec2 Particle2D::textureSize() const {
    if (m_config.sprite) return m_config.sprite->region().size();
    return m_config.texture ? m_config.texture->size() : Vec2(2);
}

/// Texture coordinates and triangles are the same in every frame, so only those of added quads are written.
void Particle2D::ResizeMesh() {
    const Rect cell = m_config.sprite ? m_config.sprite->uv() : Rect{0, 0, 1, 1};
    const Vec2 low = cell.min(), high = cell.max();
    for (int first = static_cast<int>(m_mesh.uvs.size()); first < 4 * live; first += 4) {
        // The corners run top left, bottom left, bottom right, top right; BuildMesh must write its
        // vertices in the same order.
        m_mesh.uvs.insert(m_mesh.uvs.end(), {{low.x, high.y}, low, {high.x, low.y}, high});
        m_mesh.triangles.insert(m_mesh.triangles.end(), {first + 2, first + 1, first, first, first + 3, first + 2});
    }
    m_mesh.vertices.resize(4 * live);
    m_mesh.uvs.resize(4 * live);
    m_mesh.colors.resize(4 * live);
    m_mesh.triangles.resize(6 * live);
}

// The mesh is a member that the next call overwrites.
const Mesh& Particle2D::BuildMesh() {
    ResizeMesh();
    const Vec2 half = textureSize() / 2.0f, offset = leavesTrail() ? Vec2(owner->ToLocal(Vec3(0))) : Vec2(0);
    const bool fades = m_config.enableLifeColor && !m_config.lifeColors.empty();

    Vec3* vertex = m_mesh.vertices.data();
    Color* vertexColor = m_mesh.colors.data();
    for (const Particle& p : std::span(pool).first(live)) {
        Color tint = p.color;
        // The position in the gradient runs from 0 at birth to 1 at death; `totalTime` is above
        // zero for every living particle.
        if (fades) tint = tint * m_config.lifeColors.ColorAt(p.currentTime / p.totalTime);
        vertexColor = std::fill_n(vertexColor, 4, tint);

        // The scale is folded into the axis, so the half sizes below are turned and scaled in one
        // multiplication.
        Vec2 axis = QuickDirection(p.rotation) * p.scale, middle = p.position + offset;
        Vec2 right = axis * half.x, up = Vec2(-axis.y, axis.x) * half.y;
        *vertex++ = {middle - right + up, 0};
        *vertex++ = {middle - right - up, 0};
        *vertex++ = {middle + right - up, 0};
        *vertex++ = {middle + right + up, 0};
    }
    return m_mesh;
}

}  // namespace quillabo
