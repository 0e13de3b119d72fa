/*
 * Turns a dotted name into channels and moves floats through them. Find strips the name from the
 * right: first the part letter, then the field, which leaves the component tag. Get and Set use
 * the field's Look and Edit, so a property's getter and setter run.
 */
#include "engine/scene/channel.h"

#include "engine/scene/component.h"

namespace quillabo {
namespace {

/// Takes a trailing ".x" or ".a" off `name` and returns its index; -1 if there is none.
int TakePart(std::string_view& name) {
    if (name.size() < 3 || name[name.size() - 2] != '.') return -1;
    // For "color.a" the search gives 7, and 7 % 4 is part 3.
    size_t part = std::string_view("xyzwrgba").find(name.back());
    if (part == name.npos) return -1;
    name.remove_suffix(2);
    return static_cast<int>(part % 4);
}

Entity& TakeTarget(Object& object, std::string_view& name) {
    // Searched from the right because a tag can hold dots itself: "Level1.Gaming.speed" splits
    // into "Level1.Gaming" and "speed".
    size_t dot = name.rfind('.');
    if (dot == name.npos) return object;
    std::string_view tag = name.substr(0, dot);
    name.remove_prefix(dot + 1);
    const ComponentType* type = ComponentType::Find(tag);
    for (Component& component : object.components())
        if (&component.type() == type) return component;
    throw Error("{} has no {}", object.path(), tag);
}

}  // namespace

std::vector<Channel> Channel::Find(Object& object, std::string_view name) {
    int part = TakePart(name);
    Entity& target = TakeTarget(object, name);
    const FieldInfo* field = target.description().FindField(name);
    // The max makes a field with no channels fail even when no part was named.
    if (!field || std::max(part, 0) >= field->type.channels)
        throw Error("{} has no number \"{}\" to animate", target.path(), name);

    std::vector<Channel> channels;
    for (int i = 0; i < field->type.channels; ++i)
        if (part < 0 || part == i) channels.push_back({target, *field, i});
    return channels;
}

float Channel::Get() const {
    float number = 0;
    if (target) field->Look(target.get(), [&](void* value) { number = field->type.getChannel(value, part); });
    return number;
}

void Channel::Set(float number) const {
    if (target) field->Edit(target.get(), [&](void* value) { field->type.setChannel(value, part, number); });
}

}  // namespace quillabo
