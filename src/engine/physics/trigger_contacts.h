// Tells triggers what enters, stays in and leaves them, after each physics step. It goes by the exact shapes, since
// Box2D counts near misses as touches and never pairs two bodies that are both moved by hand.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/system.h"

namespace quillabo {

class TriggerContacts final : public System {
public:
    explicit TriggerContacts(World& world) : world(world) {}

    void Step(Phase phase) override;

private:
    struct Contact {
        Ref<Collider> trigger, other;

        bool operator==(const Contact& c) const {
            return (trigger == c.trigger && other == c.other) || (trigger == c.other && other == c.trigger);
        }
        void Announce(std::string_view message) const;
    };

    void FindContacts();

    World& world;
    std::vector<Contact> current, previous;
};

}  // namespace quillabo
