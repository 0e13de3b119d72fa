// Ref<T> is how objects and components are held: an index with a generation, which reads as null once its target
// is destroyed. Using a null Ref throws.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/names.h"

namespace quillabo {

class Component;
class Entity;
class Object;

/// The table that a world's Refs point into.
struct EntityTable {
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> vacant;
};

/// A Ref without its type.
struct Handle {
    const EntityTable* table = nullptr;
    uint32_t index = 0, generation = 0;

    Entity* Resolve() const {
        if (!table) return nullptr;
        const auto& slot = table->slots[index];
        return slot.generation == generation ? slot.entity : nullptr;
    }
    /// For the handle of a component: that of the object it is on.
    Handle OfObject() const;
    [[noreturn]] void ThrowNull(std::string_view type) const;
};

template <class T>
class Ref {
    template <class U>
    static constexpr bool is = std::is_convertible_v<const U*, const T*>;
    // Wherever an object is wanted, any component on it will do.
    template <class U>
    static constexpr bool standsFor = std::is_same_v<T, Object> && std::is_convertible_v<const U*, const Component*>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires(is<U> || standsFor<U>)
    Ref(const Ref<U>& other) : held(is<U> ? other.handle() : other.handle().OfObject()) {}

    template <class U>
        requires(is<U> || standsFor<U>)
    Ref(U* target) : held(!target ? Handle()
                          : is<U> ? target->handle()
                                  : target->handle().OfObject()) {}

    template <class U>
        requires(is<U> || standsFor<U>)
    Ref(U& target) : Ref(&target) {}

    /// Null when the target is gone. Not to be stored.
    T* get() const { return static_cast<T*>(held.Resolve()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) held.ThrowNull(TypeName<T>());
        return *target;
    }
    explicit operator bool() const { return held.Resolve() != nullptr; }

    /// Null unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    const Handle& handle() const { return held; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.held.Resolve() == b.held.Resolve(); }

private:
    Handle held;
};

}  // namespace quillabo
