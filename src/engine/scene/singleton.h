// A component of which each world has one, on an object named "[ClassName]" that outlives scenes. The first use
// makes it unless a scene already holds one; a second one destroys itself.
#pragma once

#include "engine/scene/world.h"

namespace quillabo {

/// The world's current T, or null: what the game would otherwise keep in a static field.
template <class T>
Ref<T>& Current(World& world) {
    struct Holder {
        Ref<T> current;
    };
    return world.Get<Holder>().current;
}

template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T& Instance(World& world) {
        Ref<T>& instance = Current<T>(world);
        if (!instance) {
            // The scene's own may not have had its turn to wake yet.
            Ref<T> placed = world.FindComponent<T>();
            static_cast<Singleton&>(placed ? *placed : *world.Create("")->Add<T>()).Awake();
        }
        return *instance;
    }

protected:
    /// Runs once, for the one that stays.
    virtual void OnCreated() {}

private:
    void Awake() final {
        Ref<T>& instance = Current<T>(this->world());
        if (instance.get() == this) return;
        if (instance) {
            this->setEnabled(false);
            return this->object().Destroy();
        }
        instance = static_cast<T*>(this);
        this->object().name = fmt::format("[{}]", TypeName<T>());
        this->object().SetParent(nullptr);
        this->object().KeepAcrossScenes();
        OnCreated();
    }
};

}  // namespace quillabo
