// Gives a Box2D body any of our shapes. Box2D takes only small convex polygons and aborts on thin ones, so outlines
// are cut into triangles and slivers are left out.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/shape.h"

namespace quillabo {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

/// The shape is in the body's space.
void AddFixtures(b2Body& body, const Shape& shape, b2FixtureDef material);

}  // namespace quillabo
