// Value<T> says how a field of type T is read from a scene file. To let a new type be a field, specialise it:
//
//     static T Parse(std::string_view text, const ReadContext&);     from an attribute
//     static void Read(T&, const XmlNode&, const ReadContext&);      from a child element named like the field
//     static void Copy(T& to, const T& from, const CloneMap&);       only if it holds Refs; else it is assigned
//
// A struct that has a `Describe` of its own, and a vector of any such type, need nothing more.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"

namespace quillabo {

struct XmlNode;

/// Where a value is being read: on which object, in which world.
struct ReadContext {
    World& world;
    Object& object;

    /// Follows a reference as a scene file writes it, or throws. "." is the object itself and "../a" a sibling; a
    /// path that is not found below the object starts at the nearest object of that name, searching outwards.
    Object& Resolve(std::string_view path) const;
    /// The first component that `accepts` on the object at `path`.
    Entity& Resolve(std::string_view path, std::string_view type, FunctionRef<bool(Entity&)> accepts) const;
};

/// From each object and component being cloned to its copy.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

template <class T>
struct Value;

template <class T>
concept Parsable = requires(const ReadContext& context) { Value<T>::Parse("", context); };
template <class T>
concept Readable = requires(T& value, const XmlNode& node, const ReadContext& c) { Value<T>::Read(value, node, c); };

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& clones) {
    if constexpr (requires { Value<T>::Copy(to, from, clones); }) {
        Value<T>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

template <auto parse>
struct PlainValue {
    static auto Parse(std::string_view text, const ReadContext&) { return parse(text); }
};

Rect ParseRect(std::string_view text);
/// Layer names, "All", "None", or "All" followed by names with a minus before them.
LayerMask ParseLayerMask(std::string_view text);

// clang-format off
template <> struct Value<bool> : PlainValue<ParseBool> {};
template <> struct Value<int> : PlainValue<ParseInt> {};
template <> struct Value<float> : PlainValue<ParseFloat> {};
template <> struct Value<Vec2> : PlainValue<ParseVec2> {};
template <> struct Value<Vec3> : PlainValue<ParseVec3> {};
template <> struct Value<Vec4> : PlainValue<ParseVec4> {};
template <> struct Value<Color> : PlainValue<ParseColor> {};
template <> struct Value<Rect> : PlainValue<ParseRect> {};
template <> struct Value<LayerMask> : PlainValue<ParseLayerMask> {};
// clang-format on

template <>
struct Value<std::string> {
    static std::string Parse(std::string_view text, const ReadContext&) { return std::string(text); }
};

template <class E>
    requires std::is_enum_v<E>
struct Value<E> {
    static E Parse(std::string_view text, const ReadContext&) { return E(ParseChoice(text, enumNames<E>)); }
};

template <Parsable T>
struct Value<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text, const ReadContext& context) {
        return Value<T>::Parse(text, context);
    }
};

template <class T>
struct Value<Ref<T>> {
    static Ref<T> Parse(std::string_view text, const ReadContext& context) {
        if (text.empty()) return nullptr;
        auto accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        return static_cast<T&>(context.Resolve(text, TypeName<T>(), accepts));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        auto clone = clones.find(from.get());
        to = clone == clones.end() ? from : Ref<T>(static_cast<T*>(clone->second));
    }
};

/// Items stand between commas in an attribute, or are child elements that repeat.
template <class T>
struct Value<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, const ReadContext& context)
        requires Parsable<T>
    {
        std::vector<T> items;
        for (auto item : Split(text, ',')) items.push_back(Value<T>::Parse(item, context));
        return items;
    }
    static void Read(std::vector<T>& items, const XmlNode& node, const ReadContext& context)
        requires Readable<T>
    {
        Value<T>::Read(items.emplace_back(), node, context);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], clones);
    }
};

/// "path:Method; path:Method(literal)". Without a path the method is the object's own.
std::vector<Binding> ParseBindings(std::string_view text, const ReadContext& context);

template <std::derived_from<EventBase> E>
struct Value<E> {
    static E Parse(std::string_view text, const ReadContext& context) {
        E event;
        event.bindings = ParseBindings(text, context);
        return event;
    }
    static void Copy(E& to, const E& from, const CloneMap& clones) {
        to.bindings = from.bindings;
        for (Binding& binding : to.bindings) CopyValue(binding.target, binding.target, clones);
    }
};

}  // namespace quillabo
