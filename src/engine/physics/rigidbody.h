// Lets an object fall and bump. Its shape is that of the colliders on and below it; it meets other bodies and the
// colliders on the layer Physics, and passes through all the rest, which are only there to be touched.
// Moving the object or a parent by hand carries the body along.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

enum class BodyType { Dynamic, Static };

class Rigidbody : public Component {
public:
    static void Describe(Description& d);

    /// May be changed at any time. A static body stays where its object is put.
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float bounciness = 0.2f;

    /// The body that a collider or joint is part of, or null.
    static Ref<Rigidbody> Carrying(const Component& component);

private:
    void OnEnable() override;
};

/// Pins the Rigidbody on its object to another, leaving both free to turn.
class HingeJoint : public Component {
public:
    static void Describe(Description& d);

    Ref<Rigidbody> connectedBody;
    /// The pin, in each object's own space.
    Vec2 anchor{0}, connectedAnchor{0};

private:
    void OnEnable() override;
};

}  // namespace quillabo
