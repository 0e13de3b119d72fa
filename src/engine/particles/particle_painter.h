// Turns a system's particles into triangles: a quad for each, or one ribbon through them all.
#pragma once

#include "engine/particles/particle_system.h"

namespace quillabo {

class ParticlePainter {
public:
    /// In place of an image's index: all the particles, in white.
    static constexpr int glossImage = -1;

    ParticlePainter(const ParticleSystem& system, Mesh& mesh) : system(system), mesh(mesh) {}

    /// Fills the mesh with the particles that have that image.
    const Mesh& Paint(const Sprite& picture, int image);

private:
    /// A particle as it looks now. `across` is one pixel of the picture's x.
    struct Look {
        Vec2 centre, across;
        Color color;
    };

    Look LookOf(const Particle& particle) const;
    void AddQuad(const Particle& particle);
    void AddRibbon(std::span<const Particle> run);
    /// Adds the picture's row of pixels at `y`, and if `joined` fills the gap to the row before.
    void AddRow(const Look& look, Vec2 offset, float y, bool joined);

    const ParticleSystem& system;
    Mesh& mesh;
    const Sprite* picture = nullptr;
    bool tinted = true;
};

}  // namespace quillabo
