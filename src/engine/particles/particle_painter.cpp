/*
 * Builds the mesh for one picture at a time from the particles as they are now. Paint picks the
 * style and clears the mesh, LookOf works out place, width and colour, and AddQuad or AddRibbon
 * lays rows across the picture through AddRow. The mesh is shared between calls, so its contents
 * last until the next Paint.
 */
#include "engine/particles/particle_painter.h"

namespace quillabo {
namespace {

/// How many particles of a ribbon it takes to run through the middle of its picture.
constexpr float particlesPerPicture = 14;

Vec2 Left(Vec2 v) {
    return {-v.y, v.x};
}

// A particle at rest has no direction, and normalizing zero gives no number. Down is taken
// instead, which leaves the picture upright.
Vec2 Heading(Vec2 v) {
    return v == Vec2(0) ? Vec2(0, -1) : glm::normalize(v);
}

}  // namespace

const Mesh& ParticlePainter::Paint(const Sprite& newPicture, int image) {
    picture = &newPicture;
    tinted = image != glossImage;
    mesh.Clear();
    std::span<const Particle> particles = system.particles();
    if (system.style == ParticleSystem::Style::Quads) {
        for (const Particle& particle : particles)
            if (!tinted || particle.image == image) AddQuad(particle);
        return mesh;
    }
    // Cuts the list wherever the serials skip: 4, 5, 6, 8, 9 makes one ribbon of three and one of
    // two.
    for (size_t first = 0, end = 1; end <= particles.size(); ++end) {
        if (end < particles.size() && particles[end].serial == particles[end - 1].serial + 1) continue;
        AddRibbon(particles.subspan(first, end - first));
        first = end;
    }
    return mesh;
}

ParticlePainter::Look ParticlePainter::LookOf(const Particle& particle) const {
    float progress = particle.progress(), size = particle.size;
    if (!system.sizeOverLife.empty()) size *= system.sizeOverLife.NumberAt(progress);

    Color color = particle.color;
    if (!system.colorOverLife.empty()) color = color * system.colorOverLife.ColorAt(progress);
    if (!system.alphaOverLife.empty()) color.a *= system.alphaOverLife.NumberAt(progress);

    // Neighbours in a ribbon must sway together.
    bool ribbon = system.style == ParticleSystem::Style::Ribbon;
    // In a ribbon, the serial over the rate stands in for the moment of birth. The drift is 0 at
    // age 0 in both styles, so a particle starts where it was emitted.
    float swing = 2 * pi * system.sway.y * (ribbon ? static_cast<float>(particle.serial) / system.rate : particle.age);
    float drift = ribbon ? std::sin(swing) * progress : std::sin(swing + particle.phase) - std::sin(particle.phase);
    return {particle.position + Vec2(drift * system.sway.x * particle.unit, 0), Vec2(size / picture->size().x, 0),
            tinted ? color : Color::white.WithAlpha(color.a)};
}

void ParticlePainter::AddQuad(const Particle& particle) {
    Look look = LookOf(particle);
    look.across =
        system.stretch > 0 ? Left(Heading(particle.velocity)) * look.across.x : Rotated(look.across, particle.angle);
    // As long as `across`, so the picture keeps its proportions until it is stretched: a stretch
    // of 0.5 at 2 units a second doubles it. A negative cosine turns it upside down.
    Vec2 up = Left(look.across);
    if (system.stretch > 0 && particle.unit > 0)
        up *= 1 + system.stretch * glm::length(particle.velocity) / particle.unit;
    if (system.tumble > 0) up *= std::cos(2 * pi * system.tumble * particle.age + particle.phase);

    float bottom = picture->trimmed().y, top = picture->trimmed().max().y;
    AddRow(look, up * bottom, bottom, false);
    AddRow(look, up * top, top, true);
}

// The picture is an upright capsule. Its round ends cap the ribbon, and its middle runs to and fro along it, fixed
// to the particles, so that the highlights flow.
void ParticlePainter::AddRibbon(std::span<const Particle> run) {
    const Rect& outline = picture->trimmed();
    float cap = outline.width / 2, low = outline.y + cap, high = outline.max().y - cap;
    for (size_t i = 0; i < run.size(); ++i) {
        // The run is in order of birth, so the particle before is the one further ahead. A lone
        // particle is its own neighbour and takes the heading for zero.
        size_t ahead = i == 0 ? 0 : i - 1, behind = std::min(i + 1, run.size() - 1);
        Look look = LookOf(run[i]);
        look.across = Left(Heading(run[ahead].position - run[behind].position)) * look.across.x;
        Vec2 up = Left(look.across);
        // Goes from 0 to 1 and back: serial 0 gives 0, 7 gives 0.5, 14 gives 1 and 21 gives 0.5
        // again.
        float along = std::abs(std::remainder(static_cast<float>(run[i].serial) / particlesPerPicture, 2.0f));

        if (i == 0) {
            AddRow(look, -up * cap, outline.y, false);
            AddRow(look, {}, low, true);
        }
        // On the first particle this row lies exactly on the one before, so the jump from `low` to
        // here covers no area.
        AddRow(look, {}, Lerp(low, high, along), true);
        if (i + 1 == run.size()) {
            AddRow(look, {}, high, true);
            AddRow(look, up * cap, outline.max().y, true);
        }
    }
}

void ParticlePainter::AddRow(const Look& look, Vec2 offset, float y, bool joined) {
    int left = static_cast<int>(mesh.vertices.size());
    for (float x : {picture->trimmed().x, picture->trimmed().max().x}) {
        mesh.vertices.emplace_back(look.centre + offset + look.across * x, 0);
        mesh.uvs.push_back(picture->UvAt({x, y}));
        mesh.colors.push_back(look.color);
    }
    // The row before is the last two vertices, so a strip must open with an unjoined row.
    if (joined) mesh.triangles.insert(mesh.triangles.end(), {left - 2, left - 1, left + 1, left + 1, left, left - 2});
}

}  // namespace quillabo
