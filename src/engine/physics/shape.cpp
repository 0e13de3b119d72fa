/*
 * Answers every question about a shape by way of the edges of its core and the radius around them.
 * AnyEdge walks the closed outline, and a core of one point yields one edge of no length, so
 * circles, capsules and polygons share the same code. Being within a polygon is a separate matter,
 * settled by Encloses, since its middle may be far from every edge.
 */
#include "engine/physics/shape.h"

namespace quillabo {
namespace {

// So that a point exactly on an outline is inside, whichever way its sums were rounded.
constexpr float rounding = 1e-5f;

struct Edge {
    Vec2 from, to;

    Vec2 along() const { return to - from; }

    float DistanceTo(Vec2 point) const {
        float squared = glm::dot(along(), along());
        // The nearest point is clamped to the ends. On the edge (0,0) to (4,0), the point (7,4)
        // gives 28 / 16, clamped to 1, and so the distance 5 from (4,0). An edge of no length
        // measures from its one point.
        float share = squared > 0 ? Clamp01(glm::dot(point - from, along()) / squared) : 0;
        return glm::distance(point, from + along() * share);
    }

    std::optional<float> Intercept(Vec2 origin, Vec2 direction) const {
        float slant = Cross(direction, along());
        if (slant == 0) return {};
        // Solves for where ray and edge meet. From (0,0) along (2,0), the edge (1,-1) to (1,1) has
        // slant 4, travel 2 / 4 and share 2 / 4: a hit halfway. Parallel lines, and a direction of
        // zero, have slant 0 and count as a miss.
        float travel = Cross(from - origin, along()) / slant, share = Cross(from - origin, direction) / slant;
        return travel >= 0 && share >= 0 && share <= 1 ? std::optional(travel) : std::nullopt;
    }

    float DistanceTo(const Edge& other) const {
        if (auto travel = other.Intercept(from, along()); travel && *travel <= 1) return 0;
        // Where edges do not cross, the shortest distance always starts at one of the four ends.
        return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }
};

bool AnyEdge(std::span<const Vec2> core, auto&& test) {
    for (size_t i = 0; i < core.size(); ++i)
        if (test(Edge{core[i], core[(i + 1) % core.size()]})) return true;
    return false;
}

// A ray from inside crosses the outline an odd number of times.
bool Encloses(std::span<const Vec2> core, Vec2 point) {
    if (core.size() < 3) return false;
    bool inside = false;
    AnyEdge(core, [&](Edge edge) {
        // Only one of the two comparisons can hold at a shared corner's height, so a ray through a
        // corner is not counted twice by the edges that pass it.
        bool straddles = (edge.from.y > point.y) != (edge.to.y > point.y);
        if (straddles && Cross(edge.along(), point - edge.from) * edge.along().y > 0) inside = !inside;
        return false;
    });
    return inside;
}

std::optional<float> InterceptCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction) {
    Vec2 away = origin - center;
    float squared = glm::dot(direction, direction), toward = -glm::dot(away, direction);
    float discriminant = toward * toward - squared * (glm::dot(away, away) - radius * radius);
    // Also keeps a zero direction from reaching the division. With center (5,0), radius 1 and
    // direction (2,0) from the origin, `toward` is 10 and the discriminant 4, so the answer is (10
    // - 2) / 4 = 2.
    if (toward <= 0 || discriminant < 0) return {};
    return (toward - std::sqrt(discriminant)) / squared;
}

}  // namespace

bool Shape::Contains(Vec2 point) const {
    return Encloses(core, point) || AnyEdge(core, [&](Edge e) { return e.DistanceTo(point) <= radius + rounding; });
}

bool Shape::Overlaps(const Shape& other) const {
    if (core.empty() || other.core.empty()) return false;
    // One shape may lie wholly within the other with no edges near. One point of each core is
    // enough, as a core only partly inside crosses an edge.
    if (Encloses(core, other.core[0]) || Encloses(other.core, core[0])) return true;
    float reach = radius + other.radius + rounding;
    return AnyEdge(core, [&](Edge a) { return AnyEdge(other.core, [&](Edge b) { return a.DistanceTo(b) <= reach; }); });
}

std::optional<float> Shape::Intercept(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0.0f;
    std::optional<float> nearest;
    auto consider = [&](std::optional<float> travel) {
        if (travel && (!nearest || *travel < *nearest)) nearest = travel;
    };
    AnyEdge(core, [&](Edge edge) {
        if (radius > 0) consider(InterceptCircle(edge.from, radius, origin, direction));
        if (edge.from == edge.to) return false;
        // Each edge is tried shifted to both sides by the radius, with circles rounding the
        // corners. The inner lines do no harm: they lie within the shape, so a ray from outside
        // meets its border first.
        Vec2 out = glm::normalize(Vec2(edge.along().y, -edge.along().x)) * radius;
        for (Vec2 side : {out, -out}) consider(Edge{edge.from + side, edge.to + side}.Intercept(origin, direction));
        return false;
    });
    return nearest;
}

Rect Shape::bounds() const {
    if (core.empty()) return {};
    Vec2 min = core[0], max = core[0];
    for (Vec2 point : core) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min - radius, max + radius);
}

}  // namespace quillabo
