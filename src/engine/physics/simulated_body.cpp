/*
 * Keeps a Box2D body and its object in step. Before the simulation FollowObject carries the
 * object's pose, settings and colliders to the body; afterwards MoveObject writes the new pose
 * back. The remembered pose tells changes made by hand from those the simulation made. Colliders
 * are traced into the body's space, and fixtures are rebuilt only if that outline differs from the
 * one last built.
 */
#include "engine/physics/simulated_body.h"

#include "engine/physics/fixtures.h"
#include "engine/physics/rigidbody.h"

namespace quillabo {
namespace {

// A tenth of a pixel.
constexpr float unnoticeable = 1e-3f;
constexpr float friction = 0.4f, rollingDrag = 2;

b2Body& CreateBody(b2World& space) {
    b2BodyDef definition;
    definition.angularDamping = rollingDrag;
    return *space.CreateBody(&definition);
}

/// Where the object's x axis points, in radians.
float Heading(const Object& object) {
    Vec2 axis = object.localToWorld()[0];
    return std::atan2(axis.y, axis.x);
}

}  // namespace

SimulatedBody::SimulatedBody(b2World& space, Component& owner)
    : owner(owner), isWall(!this->owner.As<Rigidbody>()), body(CreateBody(space)) {}

void SimulatedBody::FollowObject() {
    Object& object = owner->object();
    // Compared exactly, since MoveObject remembers what the object reports after being moved.
    // SetTransform leaves the velocity alone, so a body moved by hand keeps its speed.
    if (Vec2(object.position()) != position || Heading(object) != angle) {
        RememberPose();
        body.SetTransform(ToBox2D(position), angle);
    }

    traced.pieces.clear();
    traced.corners.clear();
    auto rigidbody = owner.As<Rigidbody>();
    if (isWall) {
        // The pose must be set before tracing, which measures corners against it.
        Trace(*owner.As<Collider>());
    } else {
        body.SetType(rigidbody->bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
        body.SetGravityScale(rigidbody->gravityScale);
        object.Search(Among::Active, [&](Object& part) {
            part.ForEach<Collider>([&](const Collider& collider) {
                // Colliders under a nested, enabled Rigidbody belong to that one and are left out.
                if (collider.enabled() && Rigidbody::Carrying(collider) == rigidbody) Trace(collider);
            });
            return false;
        });
    }
    if (!traced.Matches(built)) Rebuild(isWall ? 0 : rigidbody->bounciness);

    // Without a shape it would have no mass, and so neither fall nor swing.
    const b2MassData pointMass{.mass = 1, .center = b2Vec2_zero, .I = 0.1f};
    // Static bodies have mass 0 as well, but Box2D ignores mass data for them.
    if (body.GetMass() == 0) body.SetMassData(&pointMass);
}

void SimulatedBody::MoveObject() {
    if (body.GetType() != b2_dynamicBody) return;
    Object& object = owner->object();
    // Under a mirrored holder a local angle turns the other way in the world.
    bool mirrored = glm::determinant(glm::mat2(object.holder()->localToWorld())) < 0;
    // Box2D's angle runs on past a full turn while Heading stays within half a turn either way. A
    // body at 195 degrees with -170 remembered differs by 365, which comes down to a turn of 5.
    float turn = DeltaAngle(glm::degrees(angle), glm::degrees(body.GetAngle()));
    object.setLocalAngle(object.localAngle() + (mirrored ? -turn : turn));
    object.setPosition({body.GetPosition().x, body.GetPosition().y, object.position().z});
    // Without this the next FollowObject would take the simulation's own move for one made by
    // hand.
    RememberPose();
}

b2Vec2 SimulatedBody::Anchor(Vec2 local) const {
    return body.GetLocalPoint(ToBox2D(owner->object().ToWorld(Vec3(local, 0))));
}

void SimulatedBody::Trace(const Collider& collider) {
    Shape shape = collider.WorldShape();
    if (collider.isTrigger || shape.core.empty()) return;
    traced.pieces.push_back({shape.core.size(), shape.radius});
    for (Vec2 corner : shape.core) {
        // The body has no scale, so only the corners need converting and the radius stays as it
        // is.
        b2Vec2 local = body.GetLocalPoint(ToBox2D(corner));
        traced.corners.emplace_back(local.x, local.y);
    }
}

void SimulatedBody::Rebuild(float bounciness) {
    built = traced;
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);

    b2FixtureDef material;
    material.density = 1;
    material.friction = friction;
    material.restitution = bounciness;
    // The corners of all pieces lie in one list, and each piece takes its share from the front:
    // with pieces of 2 and 4, the first takes corners 0 and 1, the second 2 to 5.
    std::span<const Vec2> rest = built.corners;
    for (auto [corners, radius] : built.pieces) {
        AddFixtures(body, {rest.first(corners), radius}, material);
        rest = rest.subspan(corners);
    }
}

void SimulatedBody::RememberPose() {
    position = owner->position();
    angle = Heading(owner->object());
}

// Small differences are rounding from the change of space. As the comparison is with what was
// built, slow changes add up until they count.
bool SimulatedBody::Outline::Matches(const Outline& other) const {
    auto samePiece = [](Piece a, Piece b) {
        return a.corners == b.corners && std::abs(a.radius - b.radius) < unnoticeable;
    };
    auto sameCorner = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < unnoticeable; };
    return std::ranges::equal(pieces, other.pieces, samePiece) &&
           std::ranges::equal(corners, other.corners, sameCorner);
}

}  // namespace quillabo
