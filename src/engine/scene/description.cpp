/*
 * Looks up fields and methods by name and moves values between text, XML nodes and described
 * instances through type-erased operations. Read passes attributes to Set first, then hands child
 * elements to the field type's read. Writes go through Edit, so a property's setter receives the
 * finished value.
 */
#include "engine/scene/description.h"

#include "engine/assets/xml.h"

namespace quillabo {

Description::Description(void (*describe)(Description&)) {
    describe(*this);
}

void Description::AddField(FieldInfo* field) {
    fields.emplace_back(field);
}

void Description::AddMethod(MethodInfo* method) {
    methods.emplace_back(method);
}

const FieldInfo* Description::FindField(std::string_view name) const {
    // The search runs in declaration order, so the first of two fields with one name wins.
    auto found = std::ranges::find(fields, name, [](auto& field) { return field->name; });
    return found == fields.end() ? nullptr : found->get();
}

bool Description::HasMethod(std::string_view name) const {
    return TryMethods(name, [](const MethodInfo&) { return true; });
}

bool Description::TryMethods(std::string_view name, FunctionRef<bool(const MethodInfo&)> call) const {
    // Stops at the first true, so a later overload is tried only if the earlier ones were refused.
    return std::ranges::any_of(methods, [&](auto& method) { return method->name == name && call(*method); });
}

void Description::Set(void* self, std::string_view name, std::string_view text, const ReadContext& context) const {
    const FieldInfo* field = FindField(name);
    if (!field) throw Error("there is no such field");
    if (!field->type.parse) throw Error("this field is written as a child element");
    // For a property this parses into a copy; if parse throws, the setter is not run.
    field->Edit(self, [&](void* value) { field->type.parse(value, text, context); });
}

void Description::Read(void* self, const XmlNode& node, const ReadContext& context) const {
    for (const XmlAttribute& attribute : node.attributes)
        node.Blame(attribute.name, [&] { Set(self, attribute.name, attribute.value, context); });
    for (const XmlNode& child : node.children) {
        const FieldInfo* field = FindField(child.name);
        if (!field || !field->type.read) child.Fail("does not belong in <{}>", node.name);
        child.Blame("", [&] { field->Edit(self, [&](void* value) { field->type.read(value, child, context); }); });
    }
}

void Description::Copy(void* to, const void* from, const CloneMap& clones) const {
    for (const auto& field : fields) {
        if (field->shorthand) continue;
        // The edit is nested inside Look because a property's value is a local that is gone once
        // Look returns.
        field->Look(const_cast<void*>(from), [&](void* source) {
            field->Edit(to, [&](void* copy) { field->type.copy(copy, source, clones); });
        });
    }
}

}  // namespace quillabo
