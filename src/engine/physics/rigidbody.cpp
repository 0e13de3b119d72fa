/*
 * Signs rigid bodies and hinges up with the world's Dynamics when they are enabled. Nothing here
 * signs them off: Dynamics checks at each step whether they are still live.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(Rigidbody);
QUILLABO_COMPONENT(HingeJoint);

void Rigidbody::Describe(Description& d) {
    d.Field("bodyType", &Rigidbody::bodyType);
    d.Field("gravityScale", &Rigidbody::gravityScale);
    d.Field("bounciness", &Rigidbody::bounciness);
}

Ref<Rigidbody> Rigidbody::Carrying(const Component& component) {
    auto nearest = component.object().GetInParents<Rigidbody>();
    // If the nearest one is disabled the answer is null, and no Rigidbody further up takes its
    // place.
    return nearest && nearest->activeAndEnabled() ? nearest : nullptr;
}

void Rigidbody::OnEnable() {
    world().Get<Dynamics>().Add(*this);
    // The result is not needed; asking is what brings trigger messages into the world.
    world().Get<TriggerContacts>();
}

void HingeJoint::Describe(Description& d) {
    d.Field("connectedBody", &HingeJoint::connectedBody);
    d.Field("anchor", &HingeJoint::anchor);
    d.Field("connectedAnchor", &HingeJoint::connectedAnchor);
}

void HingeJoint::OnEnable() {
    world().Get<Dynamics>().Add(*this);
}

}  // namespace quillabo
