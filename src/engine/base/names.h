// The names of types and enumerators as the compiler spells them, so that scene files need no tables kept by hand.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace quillabo {

namespace detail {

constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find("= ") + 2);
}

template <auto value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = TemplateArgument(__PRETTY_FUNCTION__);
    return name.starts_with('(') && name.rfind(')') > name.rfind(':') ? "" : name.substr(name.rfind(':') + 1);
}

}  // namespace detail

/// For example "Level1::Gaming".
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view prefix = "quillabo::";
    std::string_view name = detail::TemplateArgument(__PRETTY_FUNCTION__);
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

/// The names of the values 0 to 31 of a scoped enumeration; empty where it has no such value.
template <class E>
inline constexpr auto enumNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{detail::EnumeratorName<static_cast<E>(i)>()...};
}(std::make_integer_sequence<int, 32>());

template <class E>
constexpr std::string_view EnumName(E value) {
    auto index = static_cast<size_t>(value);
    return index < enumNames<E>.size() ? enumNames<E>[index] : "";
}

}  // namespace quillabo
