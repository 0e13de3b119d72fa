// The Box2D twin of a Rigidbody or of a wall. Box2D knows neither scale nor mirrors, so the twin's shapes are the
// colliders as they lie in the world, made anew whenever they change.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace quillabo {

class SimulatedBody {
public:
    /// `owner` is a Rigidbody, or the collider that is the wall.
    SimulatedBody(b2World& space, Component& owner);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody() { body.GetWorld()->DestroyBody(&body); }

    /// Takes over whatever has been done to the object since the last step.
    void FollowObject();
    void MoveObject();
    /// A point of the object's own space in that of the body.
    b2Vec2 Anchor(Vec2 local) const;

    const Ref<Component> owner;
    const bool isWall;
    b2Body& body;

private:
    /// Shapes in the body's space, one after another.
    struct Outline {
        struct Piece {
            size_t corners;
            float radius;
        };
        std::vector<Piece> pieces;
        std::vector<Vec2> corners;

        bool Matches(const Outline& other) const;
    };

    void Trace(const Collider& collider);
    void Rebuild(float bounciness);
    void RememberPose();

    Outline built, traced;
    Vec2 position{0};
    float angle = 0;
};

}  // namespace quillabo
