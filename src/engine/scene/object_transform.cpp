/*
 * Converts between an object's local pose and world space. Setters store local values and mark the
 * matrices of the subtree as stale; a matrix is rebuilt when `localToWorld` is next asked for,
 * holders first. The world setters convert through the holder, so they need an object that has
 * one.
 */
#include "engine/scene/object.h"

namespace quillabo {
namespace {

Quat FromEuler(Vec3 degrees) {
    Vec3 radians = glm::radians(degrees);
    Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    // The rightmost factor acts first: z, then x, then y. `ToEuler` relies on this order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    float sinX = -m[2][1];
    // Seen edge-on, the turns about y and z are one and the same: give all of it to z.
    if (std::abs(sinX) > 0.99999f)
        return glm::degrees(Vec3(std::copysign(pi / 2, sinX), 0, std::atan2(-m[1][0], m[0][0])));
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace

void Object::setLocalPosition(Vec3 position) {
    m_local.position = position;
    MarkMoved();
}

void Object::setLocalEulerAngles(Vec3 angles) {
    m_local.angles = angles;
    MarkMoved();
}

void Object::setLocalAngle(float angle) {
    m_local.angles.z = angle;
    MarkMoved();
}

void Object::setLocalScale(Vec3 scale) {
    m_local.scale = scale;
    MarkMoved();
}

void Object::setWobble(const Pose& wobble) {
    m_wobble = wobble;
    MarkMoved();
}

// Goes through the holder's matrix, so a wobble further up shows here, while the object's own does
// not.
Vec3 Object::position() const {
    return m_holder ? m_holder->ToWorld(m_local.position) : m_local.position;
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(m_holder->ToLocal(position));
}

Quat Object::rotation() const {
    return m_holder ? m_holder->rotation() * FromEuler(m_local.angles) : Quat(1, 0, 0, 0);
}

void Object::setRotation(Quat rotation) {
    // Takes the holder's turn out first: for 90 degrees about z under a holder at 30, the local
    // angle becomes 60.
    setLocalEulerAngles(ToEuler(glm::inverse(m_holder->rotation()) * rotation));
}

Vec3 Object::eulerAngles() const {
    return ToEuler(rotation());
}

void Object::setEulerAngles(Vec3 angles) {
    setRotation(FromEuler(angles));
}

void Object::setAngle(float angle) {
    setEulerAngles({Vec2(eulerAngles()), angle});
}

Vec3 Object::lossyScale() const {
    return m_holder ? m_holder->lossyScale() * m_local.scale : m_local.scale;
}

// Undoes one level at a time instead of inverting the matrix, which has no inverse when any scale is 0.
Vec3 Object::ToLocal(Vec3 world) const {
    if (!m_holder) return world;
    // Undoes position, then rotation, then scale, the reverse of how `UpdateMatrix` applies them.
    // With position 10 and scale 2, a point at 16 becomes 3.
    Vec3 point = m_holder->ToLocal(world) - (m_local.position + m_wobble.position);
    if (Vec3 angles = m_local.angles + m_wobble.angles; angles != Vec3(0))
        point = glm::conjugate(FromEuler(angles)) * point;
    Vec3 scale = m_local.scale + m_wobble.scale;
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
    return point;
}

// Whatever lies below a moved object is marked already, so the walk can stop there.
void Object::MarkMoved() {
    if (m_moved) return;
    m_moved = true;
    for (Object& child : children()) child.MarkMoved();
}

void Object::UpdateMatrix() const {
    Vec3 angles = m_local.angles + m_wobble.angles, scale = m_local.scale + m_wobble.scale;
    Mat4 local = angles == Vec3(0) ? Mat4(1) : glm::mat4_cast(FromEuler(angles));
    // Scaling the columns of the rotation makes the scale act before the turn, along the object's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(m_local.position + m_wobble.position, 1);
    // Asking the holder for its matrix brings everything above up to date first. An object that is
    // not marked thus never has a marked one above it, which `MarkMoved` needs in order to stop
    // early.
    m_localToWorld = m_holder ? m_holder->localToWorld() * local : local;
    m_moved = false;
}

}  // namespace quillabo
