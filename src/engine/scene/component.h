// The base of all behaviour. A component sits on an object, is driven through its hooks, and owns its routines.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace quillabo {

class Component : public Entity {
public:
    static void Describe(Description&) {}
    const ComponentType& type() const { return *m_type; }
    const Description& description() const final { return m_type->description; }
    std::string path() const final;

    Object& object() const { return *m_object; }
    const std::string& name() const { return m_object->name; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool activeAndEnabled() const { return m_live; }
    /// Removes the component, not its object, at the end of the frame.
    void DestroyComponent();

    // Short for the same on its object.
    Vec3 position() const { return m_object->position(); }
    void SetActive(bool active) const { m_object->SetActive(active); }
    template <class T = Object>
    Ref<T> Find(std::string_view path) const {
        return m_object->Find<T>(path);
    }
    template <class T>
    Ref<T> Get() const {
        return m_object->Get<T>();
    }
    template <class T>
    Ref<T> Require() const {
        return m_object->Require<T>();
    }

    /// Runs a routine up to its first wait. It stops when this component is destroyed or its object deactivated.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    /// Calls a described method after `delay` seconds of game time, even if the object is inactive by then.
    void Invoke(std::string_view method, float delay);
    /// Without a name: all of them.
    void CancelInvoke(std::string_view method = {});
    /// The same for any code; it cannot be cancelled by name.
    void After(float delay, std::function<void()> action);

protected:
    /// At creation, or when the object is first active; also if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if Awake has run.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnParentChanged() {}

private:
    friend class Object;
    friend class World;

    // Override these like the others. The defaults take the component off the world's list for that hook, so it
    // costs nothing per frame; they are private so that an override cannot do that by calling its base.
    virtual void FixedUpdate() { m_idle = true; }
    virtual void Update() { m_idle = true; }
    virtual void LateUpdate() { m_idle = true; }

    /// Runs the hooks that a change of activity or of `enabled` calls for.
    void Refresh();

    Object* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true, m_awake = false, m_live = false, m_started = false, m_dying = false, m_idle = false;
    bool m_hasRoutines = false;
};

}  // namespace quillabo
