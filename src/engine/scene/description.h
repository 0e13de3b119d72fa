// The one table of a class's fields and methods, filled by its static `Describe`. It serves scene loading, cloning,
// animation curves, messages by name and events bound in scenes.
//
//     void SpriteDragZone::Describe(Description& d) {
//         Base::Describe(d);  // unless the base is Component itself
//         d.Field("dragZone", &SpriteDragZone::dragZone);
//         d.Property("touchEnable", &SpriteDragZone::touchEnable, &SpriteDragZone::setTouchEnable);
//         d.Method("OnHover", &SpriteDragZone::OnHover);
//     }
#pragma once

#include <memory>

#include "engine/scene/value.h"

namespace quillabo {

/// What can be done with a value whose type has been forgotten. An operation that the type lacks is null.
struct ValueType {
    void (*parse)(void* value, std::string_view text, const ReadContext&) = nullptr;
    void (*read)(void* value, const XmlNode&, const ReadContext&) = nullptr;
    void (*copy)(void* to, const void* from, const CloneMap&) = nullptr;
    /// A curve drives one channel: a number, a switch, or one part of a vector or colour.
    int channels = 0;
    float (*getChannel)(void* value, int channel) = nullptr;
    void (*setChannel)(void* value, int channel, float) = nullptr;

    template <class T>
    static constexpr ValueType Of();
};

template <class T>
inline constexpr ValueType valueType = ValueType::Of<T>();

/// `self` is the Entity for a field of an object or component, and the struct itself for any other.
class FieldInfo {
public:
    FieldInfo(std::string_view name, const ValueType& type) : name(name), type(type) {}
    virtual ~FieldInfo() = default;

    virtual void Look(void* self, FunctionRef<void(void* value)> look) const = 0;
    virtual void Edit(void* self, FunctionRef<void(void* value)> edit) const { Look(self, edit); }

    const std::string_view name;
    const ValueType& type;
    bool shorthand = false;
};

class MethodInfo {
public:
    explicit MethodInfo(std::string_view name) : name(name) {}
    virtual ~MethodInfo() = default;

    /// False, and no call, when the method has a parameter that the argument does not fit.
    virtual bool Call(Entity& self, Argument argument) const = 0;
    virtual bool Call(Entity& self, std::string_view literal, const ReadContext& context) const = 0;

    const std::string_view name;
};

class Description {
public:
    template <class C, class T>
    void Field(std::string_view name, T C::* member) {
        AddField(new MemberField<C, T>(name, member));
    }

    /// The setter also runs while a scene is being wired, before `Awake`.
    template <class C, class Get, class Set>
    void Property(std::string_view name, Get (C::*get)() const, void (C::*set)(Set)) {
        AddField(new PropertyField<C, Get, Set>(name, get, set));
    }

    /// Another way to write what a field or property already covers (`alpha` beside `color`): cloning skips it.
    template <class C, class Get, class Set>
    void Shorthand(std::string_view name, Get (C::*get)() const, void (C::*set)(Set)) {
        Property(name, get, set);
        fields.back()->shorthand = true;
    }

    /// A method of no or one parameter, for messages and bound events. A name may be given to several.
    template <class C, class Result, class... Params>
        requires(sizeof...(Params) <= 1)
    void Method(std::string_view name, Result (C::*method)(Params...)) {
        AddMethod(new MemberMethod<C, Result, Params...>(name, method));
    }

    /// Runs before the component is added to an object, to add those that it cannot be without.
    void (*prepare)(Object&) = nullptr;

    const FieldInfo* FindField(std::string_view name) const;
    bool HasMethod(std::string_view name) const;
    /// Offers each method of that name to `call` until one is taken.
    bool TryMethods(std::string_view name, FunctionRef<bool(const MethodInfo&)> call) const;

    /// Sets one field from its text in a scene file.
    void Set(void* self, std::string_view field, std::string_view text, const ReadContext& context) const;
    /// Sets fields from the attributes and child elements of `node`.
    void Read(void* self, const XmlNode& node, const ReadContext& context) const;
    void Copy(void* to, const void* from, const CloneMap& clones) const;

    template <class T>
    static const Description& Of() {
        static const Description description(&T::Describe);
        return description;
    }

    explicit Description(void (*describe)(Description&));

private:
    template <class C>
    static C& Self(void* self) {
        if constexpr (std::is_base_of_v<Entity, C>) return static_cast<C&>(*static_cast<Entity*>(self));
        return *static_cast<C*>(self);
    }

    template <class C, class T>
    struct MemberField final : FieldInfo {
        MemberField(std::string_view name, T C::* member) : FieldInfo(name, valueType<T>), member(member) {}
        void Look(void* self, FunctionRef<void(void*)> look) const override { look(&(Self<C>(self).*member)); }
        T C::* member;
    };

    template <class C, class Get, class Set>
    struct PropertyField final : FieldInfo {
        using T = std::remove_cvref_t<Set>;
        PropertyField(std::string_view name, Get (C::*get)() const, void (C::*set)(Set))
            : FieldInfo(name, valueType<T>), get(get), set(set) {}
        void Look(void* self, FunctionRef<void(void*)> look) const override {
            T value = (Self<C>(self).*get)();
            look(&value);
        }
        void Edit(void* self, FunctionRef<void(void*)> edit) const override {
            T value = (Self<C>(self).*get)();
            edit(&value);
            (Self<C>(self).*set)(std::move(value));
        }
        Get (C::*get)() const;
        void (C::*set)(Set);
    };

    template <class C, class Result, class... Params>
    struct MemberMethod final : MethodInfo {
        MemberMethod(std::string_view name, Result (C::*method)(Params...)) : MethodInfo(name), method(method) {}
        bool Call(Entity& self, Argument argument) const override {
            if (!(argument.As<std::remove_cvref_t<Params>>() && ...)) return false;
            (static_cast<C&>(self).*method)(*argument.As<std::remove_cvref_t<Params>>()...);
            return true;
        }
        bool Call(Entity& self, std::string_view literal, const ReadContext& context) const override {
            if constexpr ((Parsable<std::remove_cvref_t<Params>> && ...)) {
                (static_cast<C&>(self).*method)(Value<std::remove_cvref_t<Params>>::Parse(literal, context)...);
                return true;
            }
            return false;
        }
        Result (C::*method)(Params...);
    };

    // These take ownership. Wrapping the pointer here, not in every Describe, keeps the build quick.
    void AddField(FieldInfo* field);
    void AddMethod(MethodInfo* method);

    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;
};

template <class T>
    requires(!std::is_base_of_v<Entity, T> && requires(Description& d) { T::Describe(d); })
struct Value<T> {
    static void Read(T& value, const XmlNode& node, const ReadContext& context) {
        Description::Of<T>().Read(&value, node, context);
    }
    static void Copy(T& to, const T& from, const CloneMap& clones) { Description::Of<T>().Copy(&to, &from, clones); }
};

template <class T>
constexpr ValueType ValueType::Of() {
    static_assert(Parsable<T> || Readable<T>, "specialise Value<T> to use this type as a field");
    ValueType type;
    if constexpr (Parsable<T>)
        type.parse = [](void* v, std::string_view text, const ReadContext& c) { *(T*)v = Value<T>::Parse(text, c); };
    if constexpr (Readable<T>)
        type.read = [](void* v, const XmlNode& node, const ReadContext& c) { Value<T>::Read(*(T*)v, node, c); };
    type.copy = [](void* to, const void* from, const CloneMap& clones) { CopyValue(*(T*)to, *(const T*)from, clones); };

    if constexpr (std::is_arithmetic_v<T>) {
        type.channels = 1;
        type.getChannel = [](void* v, int) { return static_cast<float>(*(T*)v); };
        type.setChannel = [](void* v, int, float x) { *(T*)v = T(std::is_integral_v<T> ? std::round(x) : x); };
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                         std::is_same_v<T, Color>) {
        type.channels = sizeof(T) / sizeof(float);
        type.getChannel = [](void* v, int channel) { return (*(T*)v)[channel]; };
        type.setChannel = [](void* v, int channel, float x) { (*(T*)v)[channel] = x; };
    }
    return type;
}

}  // namespace quillabo
