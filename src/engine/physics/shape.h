// Exact plane geometry for the one shape that all colliders and probes come down to.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

/// All that lies within `radius` of its core: one point (a circle), two (a capsule) or a polygon, concave or not.
struct Shape {
    std::span<const Vec2> core;
    float radius = 0;

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray goes, in lengths of `direction`, before it is in the shape.
    std::optional<float> Intercept(Vec2 origin, Vec2 direction) const;
    Rect bounds() const;
};

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace quillabo
