// A node of the scene: a name, a transform, children and components. Only a world makes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/owned_range.h"

namespace quillabo {

/// What an object keeps when it changes parents.
enum class Keep { World, Local };
/// Which objects a search looks at.
enum class Among { Active, All };

class Object final : public Entity {
public:
    Object();
    ~Object() override;
    static void Describe(Description& d);
    const Description& description() const override;
    std::string path() const override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // ---- Life

    bool activeSelf() const { return m_activeSelf; }
    /// It and all above it are switched on.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    /// Lets a top-level object outlive its scene.
    void KeepAcrossScenes() { m_persistent = true; }
    /// Takes effect at the end of the frame in which `delay` has passed.
    void Destroy(float delay = 0);
    /// A copy of it and all below it, with the same local pose. References inside the copy point into the copy.
    Ref<Object> Clone(Ref<Object> parent = nullptr) const;

    // ---- Hierarchy

    /// Null at the top level.
    Ref<Object> parent() const;
    /// The parent, or for a top-level object the hidden root that holds it.
    Object* holder() const { return m_holder; }
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// Children must not be moved during the loop; take `ChildList()` for that.
    OwnedRange<Object> children() const { return OwnedRange(m_children); }
    std::vector<Ref<Object>> ChildList() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    Ref<Object> Child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    /// Follows a path of child names ("Display/lid", "../hand"), active or not.
    Ref<Object> TryFind(std::string_view path) const;
    /// The same for what must be there: throws, naming the path, if it is not.
    template <class T = Object>
    Ref<T> Find(std::string_view path) const;
    /// Visits it and all below it, parents first, until `visit` returns true. Returns the object it stopped at.
    Object* Search(Among among, FunctionRef<bool(Object&)> visit) const;

    // ---- Components

    OwnedRange<Component> components() const { return OwnedRange(m_components); }
    /// On an active object the new component's Awake and OnEnable run before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    /// The first component that is a T, or null.
    template <class T>
    Ref<T> Get() const;
    /// Throws where `Get` would give null.
    template <class T>
    Ref<T> Require() const;
    template <class T>
    Ref<T> GetOrAdd() {
        auto existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// These three look at the object itself first, whether it is active or not.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const;
    /// Calls `visit` for each component that is a T, which may be an interface.
    template <class T>
    void ForEach(auto&& visit) const;

    /// Calls the described method of that name on each component that has one, enabled or not. An inactive object
    /// takes no messages. The argument must have exactly the parameter's type: send a `Ref<Object>`, not an `Object`.
    void SendMessage(std::string_view method, Argument argument = {}, Receiver receiver = Receiver::Optional);
    bool Understands(std::string_view method) const;
    /// Makes a call that a scene has bound to an event, active or not.
    void Call(const Binding& binding, Argument argument);

    // ---- Transform. Angles are degrees, counter-clockwise about z; Euler angles turn about z, then x, then y.

    Vec3 localPosition() const { return m_local.position; }
    void setLocalPosition(Vec3 position);
    Vec3 localEulerAngles() const { return m_local.angles; }
    void setLocalEulerAngles(Vec3 angles);
    float localAngle() const { return m_local.angles.z; }
    void setLocalAngle(float angle);
    Vec3 localScale() const { return m_local.scale; }
    void setLocalScale(Vec3 scale);

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 angles);
    float angle() const { return eulerAngles().z; }
    void setAngle(float angle);
    /// The product of the scales from here up: exact unless a stretched parent has a turned child.
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const {
        if (m_moved) UpdateMatrix();
        return m_localToWorld;
    }
    Vec3 ToWorld(Vec3 local) const { return TransformPoint(localToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 world) const;

    struct Pose {
        Vec3 position{0}, angles{0}, scale{0};
    };
    /// Punches and shakes lie on top of the local pose instead of changing it. They show in `localToWorld`, but the
    /// getters above keep giving the rest values, so nothing can remember or be left at a half-punched size.
    const Pose& wobble() const { return m_wobble; }
    void setWobble(const Pose& wobble);

private:
    friend class World;

    void MoveUnder(Object& holder);
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void UpdateMatrix() const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Object* m_holder = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Pose m_local{.scale = Vec3(1)}, m_wobble;
    mutable Mat4 m_localToWorld{1};
    mutable bool m_moved = true;
    bool m_activeSelf = true, m_activeInHierarchy = false, m_persistent = false;
};

template <class T>
Ref<T> Object::Find(std::string_view path) const {
    Ref<Object> found = TryFind(path);
    if (!found) ThrowMissing(path);
    if constexpr (std::is_same_v<T, Object>) {
        return found;
    } else {
        return found->Require<T>();
    }
}

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : m_components)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
Ref<T> Object::Require() const {
    Ref<T> found = Get<T>();
    if (!found) ThrowMissing(TypeName<T>());
    return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->m_holder)
        if (auto found = object->Get<T>()) return found;
    return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren(Among among) const {
    Object* found = Search(among, [](Object& object) { return bool(object.Get<T>()); });
    return found ? found->Get<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Among among) const {
    std::vector<Ref<T>> found;
    Search(among, [&](Object& object) {
        object.ForEach<T>([&](T& component) { found.push_back(component); });
        return false;
    });
    return found;
}

template <class T>
void Object::ForEach(auto&& visit) const {
    for (size_t i = 0, count = m_components.size(); i < count; ++i)
        if (auto* match = dynamic_cast<T*>(m_components[i].get())) visit(*match);
}

}  // namespace quillabo
