// Random order, overlapping rectangles and points on a curve.
#pragma once

#include <vector>

#include "core/util/list_extensions.h"
#include "engine/base/math.h"

namespace quillabo {

namespace MathUtil {

/// A shuffled copy.
template <class T>
std::vector<T> RandomSort(std::vector<T> array, Random& random) {
    ListExtensions::Shuffle(array, random);
    return array;
}

/// Gives the same area a positive width and height.
inline void FlipNegative(Rect& rect) {
    if (rect.width < 0) rect.x += std::exchange(rect.width, -rect.width);
    if (rect.height < 0) rect.y += std::exchange(rect.height, -rect.height);
}

/// Flips both first. Rectangles that only touch do not intersect.
inline bool Intersect(Rect& a, Rect& b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.max().x > b.x && a.x < b.max().x && a.max().y > b.y && a.y < b.max().y;
}

}  // namespace MathUtil

namespace BesizerUtil {

/// A point of the cubic Bézier curve from `anchor1` to `anchor2`. Mind the order: the end point comes third.
inline Vec3 GetBezierPoint3D(Vec3 anchor1, Vec3 control1, Vec3 anchor2, Vec3 control2, float t) {
    Vec3 c = 3.0f * (control1 - anchor1);
    Vec3 b = 3.0f * (control2 - control1) - c;
    Vec3 a = anchor2 - anchor1 - c - b;
    return anchor1 + (c + (b + a * t) * t) * t;
}

inline Vec2 GetBezierPoint(Vec2 anchor1, Vec2 control1, Vec2 anchor2, Vec2 control2, float t) {
    return GetBezierPoint3D({anchor1, 0}, {control1, 0}, {anchor2, 0}, {control2, 0}, t);
}

}  // namespace BesizerUtil
}  // namespace quillabo
