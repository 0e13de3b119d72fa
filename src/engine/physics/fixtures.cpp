/*
 * Hands a shape to Box2D in pieces it accepts. An outline of three or more corners is cut into
 * triangles by clipping ears; a circle becomes one circle, and a capsule two circles with a
 * rectangle between them. The rectangle goes through the same triangulation, so slivers are
 * dropped there too.
 */
#include "engine/physics/fixtures.h"

#include <algorithm>
#include <vector>

#include "engine/base/function_ref.h"

namespace quillabo {
namespace {

using Triangle = std::array<Vec2, 3>;

// Positive if the outline runs counter-clockwise. For (0,0), (2,0), (2,1), (0,1) the two triangles
// from the first corner add 2 + 2 = 4.
float TwiceTheArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (size_t i = 2; i < outline.size(); ++i) sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

bool IsSliver(const Triangle& t) {
    float longest = std::max({glm::distance(t[0], t[1]), glm::distance(t[1], t[2]), glm::distance(t[2], t[0])});
    // Twice the area over the longest side is the height on that side. Written as a negation so
    // that NaN counts as a sliver too.
    return !(TwiceTheArea(t) > longest * b2_linearSlop);
}

bool IsEar(const Triangle& corner, std::span<const Vec2> outline) {
    // Points equal to a corner are skipped, or the triangle's own corners would rule it out.
    auto intrudes = [&](Vec2 p) { return std::ranges::count(corner, p) == 0 && Shape{corner}.Contains(p); };
    return TwiceTheArea(corner) >= 0 && std::ranges::none_of(outline, intrudes);
}

// Ear clipping. It gives up on what is left of an outline that crosses itself.
void Triangulate(std::vector<Vec2> outline, FunctionRef<void(const Triangle&)> take) {
    // IsEar takes a positive area to mean a convex corner, which holds only counter-clockwise.
    if (TwiceTheArea(outline) < 0) std::ranges::reverse(outline);
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        size_t tip = (i + 1) % outline.size();
        Triangle corner{outline[i], outline[tip], outline[(i + 2) % outline.size()]};
        if (!IsEar(corner, outline)) {
            ++i;
            continue;
        }
        if (!IsSliver(corner)) take(corner);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip));
        // Clipping may turn a corner already refused into an ear, so the search starts over. Each
        // round removes a point or moves on, so it ends.
        i = 0;
    }
}

}  // namespace

void AddFixtures(b2Body& body, const Shape& shape, b2FixtureDef material) {
    auto add = [&](const b2Shape& piece) {
        // Box2D clones the shape in CreateFixture, so a local piece may go out of scope
        // afterwards.
        material.shape = &piece;
        body.CreateFixture(&material);
    };
    auto addTriangle = [&](const Triangle& triangle) {
        const b2Vec2 corners[] = {ToBox2D(triangle[0]), ToBox2D(triangle[1]), ToBox2D(triangle[2])};
        b2PolygonShape polygon;
        polygon.Set(corners, 3);
        add(polygon);
    };
    if (shape.core.size() >= 3) return Triangulate({shape.core.begin(), shape.core.end()}, addTriangle);
    if (shape.radius < b2_linearSlop) return;

    for (Vec2 center : shape.core) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(center);
        circle.m_radius = shape.radius;
        add(circle);
    }
    Vec2 from = shape.core.front(), to = shape.core.back();
    // Normalizing a zero length would give NaN; a single point is done with its circle.
    if (from == to) return;
    Vec2 side = Rotated(glm::normalize(to - from), 90) * shape.radius;
    Triangulate({from - side, to - side, to + side, from + side}, addTriangle);
}

}  // namespace quillabo
