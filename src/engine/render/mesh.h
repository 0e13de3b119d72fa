// Textured, coloured triangles. Change the arrays in place at any time: they are read afresh for every frame.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace quillabo {

class Description;

struct Mesh {
    static void Describe(Description& d);

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;       // One for each vertex, or none.
    std::vector<Color> colors;   // One for each vertex, or none for white.
    std::vector<int> triangles;  // Three vertex indices each, in either winding.

    /// Adds four vertices, clockwise from the top right. Leaves `colors` alone.
    void AddQuad(const Quad& quad);
    /// Throws unless the arrays fit together.
    void Check() const;
    /// Empties the mesh and keeps its memory.
    void Clear();
    /// The smallest rectangle around the vertices, seen along z.
    Rect bounds() const;
};

}  // namespace quillabo
