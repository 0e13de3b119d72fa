// Moves the rigid bodies, with Box2D. It comes into being with the first of them, and idles when there is none.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/system.h"

class b2Joint;
class b2World;

namespace quillabo {

class SimulatedBody;

class Dynamics final : public System {
public:
    explicit Dynamics(World& world);
    ~Dynamics() override;

    // Each stays for as long as it is enabled.
    void Add(Rigidbody& rigidbody) { Enrol(rigidbody); }
    void Add(HingeJoint& joint);

    bool idle() const { return bodies.empty(); }
    void Step(Phase phase) override;

private:
    struct Hinge {
        Ref<HingeJoint> component;
        b2Joint* joint = nullptr;
        /// What it joins now.
        Ref<Rigidbody> own, connected;
    };

    SimulatedBody* BodyOf(const Ref<Component>& owner) const;
    void Enrol(Component& owner);
    void EnrolWalls();
    void DropWhatIsGone();
    void Join(Hinge& hinge);

    World& world;
    std::unique_ptr<b2World> space;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    std::vector<Hinge> hinges;
};

}  // namespace quillabo
