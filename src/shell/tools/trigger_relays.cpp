/*
 * Turns physics contacts into events. TriggerListener hands its three contact callbacks to Relay,
 * which looks for listed colliders on the other collider's object and, for each match, raises the
 * plain event and then the one with arguments. With triggerOnce, m_entered remembers which listed
 * colliders have entered. TriggerTest only writes to the log.
 */
#include "shell/tools/trigger_relays.h"

#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(TriggerListener);
QUILLABO_COMPONENT(TriggerTarget);
QUILLABO_COMPONENT(TriggerTest);

void TriggerListener::Describe(Description& d) {
    d.Field("targetListenColliders", &TriggerListener::targetListenColliders);
    d.Field("callBack", &TriggerListener::callBack);
    d.Field("callBack2O", &TriggerListener::callBack2O);
    d.Field("triggerOnce", &TriggerListener::triggerOnce);
    d.Method("OnTriggerEnter2D", &TriggerListener::OnTriggerEnter2D);
    d.Method("OnTriggerStay2D", &TriggerListener::OnTriggerStay2D);
    d.Method("OnTriggerExit2D", &TriggerListener::OnTriggerExit2D);
}

void TriggerListener::addCollider(Ref<Collider> col) {
    targetListenColliders.push_back(col);
    // Adding a collider again forgets that it has entered, so under triggerOnce it can enter once
    // more.
    std::erase(m_entered, col);
}

void TriggerListener::removeListenCollider(Ref<Collider> col) {
    // Takes out the first entry only, so a collider that was added twice needs two calls. Its mark
    // in m_entered stays until it is added again.
    auto listed = std::ranges::find(targetListenColliders, col);
    if (listed != targetListenColliders.end()) targetListenColliders.erase(listed);
}

void TriggerListener::OnTriggerEnter2D(Ref<Collider> other) {
    world().log().Info("OnTriggerEnter2D");
    Relay("OnTriggerEnter2D", other, [&](Ref<Collider> listed) {
        if (triggerOnce) {
            // Leaves only this lambda; Relay goes on with the next listed collider. The mark is
            // set before the events are raised, so a listener that causes another enter finds it
            // in place.
            if (std::ranges::count(m_entered, listed) > 0) return;
            m_entered.push_back(listed);
        }
        callBack.onTriggerEnter2D.Raise();
        callBack2O.onTriggerEnter2D.Raise(other, this);
    });
}

void TriggerListener::OnTriggerStay2D(Ref<Collider> other) {
    Relay("OnTriggerStay2D", other, [&](Ref<Collider>) {
        callBack.onTriggerStay2D.Raise();
        callBack2O.onTriggerStay2D.Raise(other, this);
    });
}

void TriggerListener::OnTriggerExit2D(Ref<Collider> other) {
    Relay("OnTriggerExit2D", other, [&](Ref<Collider>) {
        callBack.onTriggerExit2D.Raise();
        callBack2O.onTriggerExit2D.Raise(other, this);
    });
}

void TriggerListener::Relay(std::string_view contact, Ref<Collider> other, FunctionRef<void(Ref<Collider>)> raise) {
    // Over a copy, since whoever hears of a contact may change the list.
    for (Ref<Collider> listed : ColliderList(targetListenColliders)) {
        // Compares objects and not colliders, so another collider on a listed object matches too,
        // and two listed colliders on one object raise the events twice for one contact.
        if (!listed || !other || &listed->object() != &other->object()) continue;
        world().log().Info("{} {}", contact, other->name());
        raise(listed);
    }
}

void TriggerTarget::Describe(Description& d) {
    d.Method("OnTriggerEnter2D", &TriggerTarget::OnTriggerEnter2D);
}

void TriggerTest::Describe(Description& d) {
    d.Method("OnTriggerStay2D", &TriggerTest::OnTriggerStay2D);
}

void TriggerTest::OnTriggerStay2D(Ref<Collider> other) {
    world().log().Info("{}", other->name());
}

}  // namespace quillabo
