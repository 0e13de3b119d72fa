// Setters for one coordinate of an object's position. Each returns the object, so that calls can nest.
#pragma once

#include "engine/scene/object.h"

namespace quillabo::inline GameUtils::inline TransformExtensions {

namespace axis {

// The values serve as indices into a Vec3, so they must stay 0, 1 and 2 in this order.
enum Axis { x, y, z };

// Works on its own copy of the position and passes the other two coordinates through.
inline Vec3 Replaced(Vec3 position, Axis axis, float value) {
    position[axis] = value;
    return position;
}

inline Ref<Object> SetWorld(Ref<Object> object, Axis axis, float value) {
    // Writes the whole world position back, with the other two coordinates as they were just read.
    object->setPosition(Replaced(object->position(), axis, value));
    return object;
}

inline Ref<Object> SetLocal(Ref<Object> object, Axis axis, float value) {
    // Counts from the parent: under an unturned, unscaled parent at x 10, a local x of 2 is a
    // world x of 12.
    object->setLocalPosition(Replaced(object->localPosition(), axis, value));
    return object;
}

}  // namespace axis

// clang-format off
inline Ref<Object> SetPositionX(Ref<Object> o, float x) { return axis::SetWorld(o, axis::x, x); }
inline Ref<Object> SetPositionY(Ref<Object> o, float y) { return axis::SetWorld(o, axis::y, y); }
inline Ref<Object> SetPositionZ(Ref<Object> o, float z) { return axis::SetWorld(o, axis::z, z); }
// Adds to the present value, so calls accumulate: from x 3, an offset of 2 gives 5 and then 7.
inline Ref<Object> SetPositionXOffset(Ref<Object> o, float by) { return SetPositionX(o, o->position().x + by); }
inline Ref<Object> SetPositionYOffset(Ref<Object> o, float by) { return SetPositionY(o, o->position().y + by); }
inline Ref<Object> SetPositionZOffset(Ref<Object> o, float by) { return SetPositionZ(o, o->position().z + by); }

inline Ref<Object> SetLocalPositionX(Ref<Object> o, float x) { return axis::SetLocal(o, axis::x, x); }
inline Ref<Object> SetLocalPositionY(Ref<Object> o, float y) { return axis::SetLocal(o, axis::y, y); }
// Native2dAnchor::SetPosition relies on this to put the depth back after it has moved the object
// in world space.
inline Ref<Object> SetLocalPositionZ(Ref<Object> o, float z) { return axis::SetLocal(o, axis::z, z); }
// Moves along the parent's axis: under a parent turned by 90 degrees about z, this shifts the
// object along the world's y.
inline Ref<Object> SetLocalPositionXOffset(Ref<Object> o, float by) { return SetLocalPositionX(o, o->localPosition().x + by); }
inline Ref<Object> SetLocalPositionYOffset(Ref<Object> o, float by) { return SetLocalPositionY(o, o->localPosition().y + by); }
inline Ref<Object> SetLocalPositionZOffset(Ref<Object> o, float by) { return SetLocalPositionZ(o, o->localPosition().z + by); }
// clang-format on

}  // namespace quillabo::inline GameUtils::inline TransformExtensions
