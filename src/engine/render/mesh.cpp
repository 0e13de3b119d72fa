/*
 * Fills, checks and measures the parallel arrays of a triangle mesh. AddQuad appends matching
 * positions, uvs and indices; a mesh whose colours matched its vertices needs four more after it
 * before Check passes again.
 */
#include "engine/render/mesh.h"

#include "engine/scene/description.h"

namespace quillabo {

void Mesh::Describe(Description& d) {
    d.Field("vertices", &Mesh::vertices);
    d.Field("uvs", &Mesh::uvs);
    d.Field("colors", &Mesh::colors);
    d.Field("triangles", &Mesh::triangles);
}

void Mesh::Check() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() >= vertices.size(); };
    // The cast turns a negative index into a huge one, so one comparison guards both ends: with 4
    // vertices, -1 and 4 fail and 3 passes.
    const auto isVertex = [&](int index) { return static_cast<size_t>(index) < vertices.size(); };
    if (!fits(uvs) || !fits(colors) || triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex))
        throw Error("the arrays of a mesh with {} vertices do not match", vertices.size());
}

void Mesh::AddQuad(const Quad& quad) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        vertices.emplace_back(quad.rect.x + corner.x * quad.rect.width, quad.rect.y + corner.y * quad.rect.height, 0);
        uvs.emplace_back(quad.uv.x + corner.x * quad.uv.width, quad.uv.y + corner.y * quad.uv.height);
    }
    // Indices count from the vertices already there: a second quad adds 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + corner);
}

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex instead of zero keeps the origin out of the rectangle.
    Vec2 low(vertices.front());
    Vec2 high = low;
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, Vec2(vertex));
        high = glm::max(high, Vec2(vertex));
    }
    return Rect::Between(low, high);
}

}  // namespace quillabo
