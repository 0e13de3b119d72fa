/*
 * Compares the contacts of this step with those of the last and tells both objects what began,
 * lasts or ended. All contacts are found before any message goes out, so a handler that switches
 * colliders cannot disturb the search.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace quillabo {

void TriggerContacts::Step(Phase phase) {
    if (phase != Phase::Physics) return;
    previous.swap(current);
    current.clear();
    // While Dynamics is idle `current` stays empty, so every earlier contact ends with an exit.
    if (!world.Get<Dynamics>().idle()) FindContacts();

    for (const Contact& contact : previous)
        if (std::ranges::count(current, contact) == 0) contact.Announce("OnTriggerExit2D");
    for (const Contact& contact : current)
        contact.Announce(std::ranges::count(previous, contact) == 0 ? "OnTriggerEnter2D" : "OnTriggerStay2D");
}

void TriggerContacts::FindContacts() {
    const ColliderList& colliders = world.Get<Physics>().colliders();
    for (const auto& trigger : colliders) {
        if (!trigger->isTrigger) continue;
        Shape area = trigger->WorldShape();
        auto body = Rigidbody::Carrying(*trigger);
        for (const auto& other : colliders) {
            // Equal also when neither has a body.
            if (Rigidbody::Carrying(*other) == body || !area.Overlaps(other->WorldShape())) continue;
            if (Contact contact{trigger, other}; std::ranges::count(current, contact) == 0) current.push_back(contact);
        }
    }
}

void TriggerContacts::Contact::Announce(std::string_view message) const {
    // A contact is kept from one step to the next, and either side may be null by now; then
    // neither is told.
    if (!trigger || !other) return;
    trigger->object().SendMessage(message, other);
    other->object().SendMessage(message, trigger);
}

}  // namespace quillabo
