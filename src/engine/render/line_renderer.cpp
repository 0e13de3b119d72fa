/*
 * Rebuilds a ribbon mesh from the points at each submission and passes it to the batcher. Every
 * point yields two vertices, one on either side, and neighbouring pairs are joined by two
 * triangles.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/batcher.h"

namespace quillabo {

QUILLABO_COMPONENT(LineRenderer);

void LineRenderer::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("positions", &LineRenderer::positions);
    d.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    d.Field("width", &LineRenderer::width);
    d.Field("color", &LineRenderer::color);
}

void LineRenderer::Submit(Batcher& batcher) {
    const int last = static_cast<int>(positions.size()) - 1;
    // A single point, or none, has no direction and draws nothing.
    if (last < 1) return;

    ribbon.Clear();
    Vec3 side(0);
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next, and at the ends from or to the
        // point itself. Depth plays no part in it.
        const Vec2 along = positions[std::min(i + 1, last)] - positions[std::max(i - 1, 0)];
        // Where the neighbours coincide there is nothing to normalise, so the last side is kept.
        if (along != Vec2(0)) side = glm::normalize(Vec3(-along.y, along.x, 0)) * (width / 2);
        const float u = static_cast<float>(i) / static_cast<float>(last);
        ribbon.vertices.insert(ribbon.vertices.end(), {positions[i] - side, positions[i] + side});
        ribbon.uvs.insert(ribbon.uvs.end(), {Vec2(u, 0), Vec2(u, 1)});
        if (i == last) break;
        // Point i owns vertices 2i and 2i + 1, so segment 1 gives 2 3 4 and 4 3 5.
        for (int corner : {0, 1, 2, 2, 1, 3}) ribbon.triangles.push_back(2 * i + corner);
    }
    batcher.DrawMesh(ribbon, useWorldSpace ? Mat4(1) : object().localToWorld(), brush(color));
}

}  // namespace quillabo
