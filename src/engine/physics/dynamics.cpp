/*
 * Runs one Box2D step for each physics phase. Bodies and hinges that no longer hold are dropped,
 * walls are enrolled, every body takes over its object's pose and shape, missing joints are made,
 * and only then does Box2D step and the result go back to the objects. Walls are found anew each
 * time from the list of enabled colliders, whereas rigid bodies and hinges are added by their
 * components.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float gravity = -9.81f;
constexpr int velocityIterations = 8, positionIterations = 3;

bool IsLive(const Ref<Component>& component) {
    return component && component->activeAndEnabled();
}

bool IsWall(const Collider& collider) {
    return collider.object().layer == Layer::Physics && !collider.isTrigger && !Rigidbody::Carrying(collider);
}

}  // namespace

Dynamics::Dynamics(World& world) : world(world), space(std::make_unique<b2World>(b2Vec2(0, gravity))) {
    // Walls are put in place rather than driven, which would not wake what lies on them.
    space->SetAllowSleeping(false);
}

// The members go in reverse order, so the bodies are destroyed while `space`, which their
// destructors call, still exists.
Dynamics::~Dynamics() = default;

void Dynamics::Add(HingeJoint& joint) {
    // A joint switched off and on again between two steps is still listed, and must not be entered
    // twice.
    if (std::ranges::count(hinges, Ref<HingeJoint>(joint), &Hinge::component) == 0) hinges.push_back({joint});
}

void Dynamics::Step(Phase phase) {
    if (phase != Phase::Physics) return;
    DropWhatIsGone();
    if (idle()) return;

    // New walls need FollowObject before the step to get their shape and pose. Joining comes after
    // it because anchors are measured against the body's current pose.
    EnrolWalls();
    for (auto& body : bodies) body->FollowObject();
    for (Hinge& hinge : hinges) Join(hinge);
    space->Step(World::fixedDeltaTime, velocityIterations, positionIterations);
    for (auto& body : bodies) body->MoveObject();
}

SimulatedBody* Dynamics::BodyOf(const Ref<Component>& owner) const {
    auto found = std::ranges::find(bodies, owner, &SimulatedBody::owner);
    return found == bodies.end() ? nullptr : found->get();
}

void Dynamics::Enrol(Component& owner) {
    if (!BodyOf(owner)) bodies.push_back(std::make_unique<SimulatedBody>(*space, owner));
}

void Dynamics::EnrolWalls() {
    for (const auto& collider : world.Get<Physics>().colliders())
        if (IsWall(*collider)) Enrol(*collider);
}

// Joints go first: Box2D frees those of a body with the body.
void Dynamics::DropWhatIsGone() {
    for (Hinge& hinge : hinges) {
        bool holds = IsLive(hinge.component) && IsLive(hinge.own) && IsLive(hinge.connected) &&
                     hinge.connected == hinge.component->connectedBody;
        // Only the Box2D joint goes here. If the component is still live its entry stays, so Join
        // can pin it to a new `connectedBody` in the same step.
        if (hinge.joint && !holds) space->DestroyJoint(std::exchange(hinge.joint, nullptr));
    }
    std::erase_if(hinges, [](const Hinge& hinge) { return !IsLive(hinge.component); });

    // A wall also goes when it stops being one, as when it becomes a trigger, changes layer or
    // comes under an enabled Rigidbody.
    std::erase_if(bodies, [](const auto& body) {
        auto wall = body->owner.template As<Collider>();
        return !IsLive(body->owner) || (wall && !IsWall(*wall));
    });
    // Walls alone have nothing to stop, so they are let go and `idle` becomes true. Step then
    // returns before it would enrol them again.
    if (std::ranges::all_of(bodies, &SimulatedBody::isWall)) bodies.clear();
}

void Dynamics::Join(Hinge& hinge) {
    if (hinge.joint) return;
    hinge.own = hinge.component->Get<Rigidbody>();
    hinge.connected = hinge.component->connectedBody;
    SimulatedBody *own = BodyOf(hinge.own), *connected = BodyOf(hinge.connected);
    // With no body on one side the joint stays null, and the next step tries again.
    if (!own || !connected || own == connected) return;

    b2RevoluteJointDef definition;
    definition.bodyA = &own->body;
    definition.bodyB = &connected->body;
    definition.localAnchorA = own->Anchor(hinge.component->anchor);
    definition.localAnchorB = connected->Anchor(hinge.component->connectedAnchor);
    hinge.joint = space->CreateJoint(&definition);
}

}  // namespace quillabo
