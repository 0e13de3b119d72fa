// A component class as scene files know it: by a tag. Each class names itself once, in its own source file, with
// QUILLABO_COMPONENT; there is no central list.
#pragma once

#include <map>

#include "engine/scene/description.h"

namespace quillabo {

class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type(TypeName<T>(), &T::Describe, []() -> Component* { return new T(); });
        return type;
    }

    static const ComponentType* Find(std::string_view tag);
    static const std::map<std::string, const ComponentType*, std::less<>>& All();
    static bool Register(const ComponentType& type, std::string_view tag = {});

    std::unique_ptr<Component> Create() const;

    /// The class's name, with a dot after its namespace: "Level1.Gaming".
    std::string name;
    Description description;

private:
    ComponentType(std::string_view className, void (*describe)(Description&), Component* (*create)());

    Component* (*create)();
};

}  // namespace quillabo

#define QUILLABO_JOIN_(a, b) a##b
#define QUILLABO_JOIN(a, b) QUILLABO_JOIN_(a, b)
#define QUILLABO_AT_STARTUP [[maybe_unused]] static const bool QUILLABO_JOIN(registered, __COUNTER__)

/// `QUILLABO_COMPONENT(SpriteDrag);` or, with a tag other than its name, `QUILLABO_COMPONENT(SpriteRenderer,
/// "Sprite");`
#define QUILLABO_COMPONENT(Class, ...) \
    QUILLABO_AT_STARTUP =              \
        ::quillabo::ComponentType::Register(::quillabo::ComponentType::Of<Class>() __VA_OPT__(, ) __VA_ARGS__)
