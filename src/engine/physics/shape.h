// Exact plane geometry for the one shape that all colliders and probes come down to.
#pragma once

#include <array>
#include <optional>
#include <span>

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

/// Counter-clockwise, about the origin.
inline std::array<Vec2, 4> BoxCorners(Vec2 size) {
    Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace quillabo
