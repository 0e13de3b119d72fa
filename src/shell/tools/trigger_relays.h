// Components for an object with a trigger collider, which pass its contacts on.
#pragma once

#include "engine/physics/collider.h"

namespace quillabo {

/// Raises events for the contacts of the listed colliders' objects.
class TriggerListener : public Component {
public:
    template <class... Args>
    struct Contacts {
        static void Describe(Description& d) {
            d.Field("onTriggerEnter2D", &Contacts::onTriggerEnter2D);
            d.Field("onTriggerStay2D", &Contacts::onTriggerStay2D);
            d.Field("onTriggerExit2D", &Contacts::onTriggerExit2D);
        }

        Event<Args...> onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D;
    };
    using TriggerListenerCallBack = Contacts<>;
    /// With the other object, and the listener's own.
    using TriggerListenerCallBackO2 = Contacts<Ref<Object>, Ref<Object>>;

    static void Describe(Description& d);

    ColliderList targetListenColliders;
    TriggerListenerCallBack callBack;
    TriggerListenerCallBackO2 callBack2O;
    /// Each listed collider enters only once. It still stays and leaves every time.
    bool triggerOnce = false;

    void addCollider(Ref<Collider> col);
    void removeListenCollider(Ref<Collider> col);

private:
    void OnTriggerEnter2D(Ref<Collider> other);
    void OnTriggerStay2D(Ref<Collider> other);
    void OnTriggerExit2D(Ref<Collider> other);
    void Relay(std::string_view contact, Ref<Collider> other, FunctionRef<void(Ref<Collider> listed)> raise);

    ColliderList m_entered;
};

/// Raises an event for every collider that enters.
class TriggerTarget : public Component {
public:
    static void Describe(Description& d);

    Event<Ref<Collider>> OnTriggerEnter;

private:
    void OnTriggerEnter2D(Ref<Collider> other) { OnTriggerEnter.Raise(other); }
};

/// Logs what stays in the trigger.
class TriggerTest : public Component {
public:
    static void Describe(Description& d);

private:
    void OnTriggerStay2D(Ref<Collider> other);
};

}  // namespace quillabo
