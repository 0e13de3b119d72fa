/*
 * Takes each collider from its own local shape to a shape in the world's plane. The derived
 * classes supply that local shape through LocalShape, and Placement holds the matrix and origin
 * that carry it over. Contains brings the point into local space instead, so a stretched circle is
 * tested exactly there, while WorldShape has to approximate it. Enabling and disabling keep the
 * list in Physics up to date, which is where queries and the simulation find colliders.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr int cornersOfAnOval = 32;

/// How a collider's own space lies in the world's plane.
struct Placement {
    explicit Placement(const Collider& collider)
        : axes(collider.object().localToWorld()), origin(collider.object().ToWorld(Vec3(collider.offset, 0))) {}

    // ToLocal inverts the matrix, which a determinant of zero would make a division by zero, so
    // Contains asks this first.
    bool flat() const { return std::abs(glm::determinant(axes)) < 1e-6f; }
    float scale() const { return glm::length(axes[0]); }
    // True if both axes are equally long and perpendicular, mirrored or not. A scale of (2, 2)
    // passes; (2, 1) differs by 1, far above the 0.0002 allowed.
    bool keepsCircles() const {
        return std::abs(glm::length(axes[1]) - scale()) + std::abs(glm::dot(axes[0], axes[1])) < 1e-4f * scale();
    }
    Vec2 ToWorld(Vec2 local) const { return origin + axes * local; }
    Vec2 ToLocal(Vec2 world) const { return glm::inverse(axes) * (world - origin); }

    glm::mat2 axes;
    Vec2 origin;
};

}  // namespace

QUILLABO_COMPONENT(BoxCollider);
QUILLABO_COMPONENT(CircleCollider);
QUILLABO_COMPONENT(CapsuleCollider);
QUILLABO_COMPONENT(PolygonCollider);

void Collider::Describe(Description& d) {
    d.Field("offset", &Collider::offset);
    d.Field("isTrigger", &Collider::isTrigger);
}

bool Collider::Contains(Vec2 point) const {
    std::array<Vec2, 4> room;
    Placement placement(*this);
    return !placement.flat() && LocalShape(room).Contains(placement.ToLocal(point));
}

Rect Collider::bounds() const {
    Shape shape = WorldShape();
    return shape.core.empty() ? Rect::Around(Placement(*this).origin, Vec2(0)) : shape.bounds();
}

Shape Collider::WorldShape() const {
    std::array<Vec2, 4> room;
    Shape local = LocalShape(room);
    Placement placement(*this);
    if (placement.flat()) return {};

    // The returned Shape only views this buffer, so each call overwrites the core of the Shape
    // returned before.
    worldCore.clear();
    if (local.radius == 0 || placement.keepsCircles()) {
        for (Vec2 point : local.core) worldCore.push_back(placement.ToWorld(point));
        return {worldCore, local.radius * placement.scale()};
    }
    // Stretched, a round shape is round no more; a fine polygon stands for it.
    Vec2 first = local.core.front(), last = local.core.back();
    // Each corner goes out from whichever core end lies further that way. For a capsule of 0.5 by
    // 1 the ends are (0, 0.25) and (0, -0.25): at 90 degrees it yields (0, 0.5), at 270 degrees
    // (0, -0.5). A circle has one end, so the product is 0 and `first` serves.
    for (int i = 0; i < cornersOfAnOval; ++i) {
        Vec2 out = Rotated({local.radius, 0}, 360.0f * static_cast<float>(i) / cornersOfAnOval);
        worldCore.push_back(placement.ToWorld((glm::dot(out, last - first) > 0 ? last : first) + out));
    }
    return {worldCore};
}

void Collider::OnEnable() {
    world().Get<Physics>().live.push_back(this);
}

void Collider::OnDisable() {
    std::erase(world().Get<Physics>().live, Ref<Collider>(this));
}

void BoxCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("size", &BoxCollider::size);
}

Shape BoxCollider::LocalShape(std::span<Vec2, 4> room) const {
    std::ranges::copy(BoxCorners(size), room.begin());
    return {room};
}

void CircleCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("radius", &CircleCollider::radius);
}

Shape CircleCollider::LocalShape(std::span<Vec2, 4> room) const {
    room[0] = Vec2(0);
    return {room.first(1), radius};
}

void CapsuleCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("size", &CapsuleCollider::size);
}

Shape CapsuleCollider::LocalShape(std::span<Vec2, 4> room) const {
    float radius = std::min(size.x, size.y) / 2;
    // Size (0.5, 1) gives radius 0.25 and the end (0, 0.25). The shorter side always comes to 0,
    // so the core runs along the longer one.
    room[0] = size / 2.0f - radius;
    room[1] = -room[0];
    return {room.first(2), radius};
}

void PolygonCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("points", &PolygonCollider::points);
}

Shape PolygonCollider::LocalShape(std::span<Vec2, 4>) const {
    return {points};
}

}  // namespace quillabo
