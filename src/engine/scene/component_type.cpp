/*
 * Keeps the map from tags to component types. Register fills it from static initialisers through
 * QUILLABO_COMPONENT, and Find searches it by tag. The map stores addresses, so a registered type
 * must outlive its use there, as the static in Of does.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/component.h"

namespace quillabo {
namespace {

// Filled before main and constant from then on.
auto& Tags() {
    // A local static is built on first use, so registration works whatever order the source files
    // are initialised in.
    static std::map<std::string, const ComponentType*, std::less<>> tags;
    return tags;
}

}  // namespace

ComponentType::ComponentType(std::string_view className, void (*describe)(Description&), Component* (*create)())
    : name(className), description(describe), create(create) {
    for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
    description.Property("enabled", &Component::enabled, &Component::setEnabled);
}

const ComponentType* ComponentType::Find(std::string_view tag) {
    auto found = Tags().find(tag);
    return found == Tags().end() ? nullptr : found->second;
}

const std::map<std::string, const ComponentType*, std::less<>>& ComponentType::All() {
    return Tags();
}

bool ComponentType::Register(const ComponentType& type, std::string_view tag) {
    if (tag.empty()) tag = type.name;
    if (!Tags().emplace(tag, &type).second) throw Error("two components have the tag {}", tag);
    return true;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return std::unique_ptr<Component>(create());
}

}  // namespace quillabo
