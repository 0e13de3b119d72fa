#include "engine/scene/scene_builder.h"

namespace quillabo {
namespace {

auto& Expanders() {
    static std::map<std::string_view, SceneBuilder::Expander> expanders;
    return expanders;
}

/// A scale is "s" or "x y" far more often than it is all three, and a flat scale must not squash z to 0.
Vec3 ParseScale(std::string_view text) {
    auto numbers = ParseFloats(text);
    if (numbers.size() == 1) return Vec3(numbers[0]);
    return numbers.size() == 2 ? Vec3(numbers[0], numbers[1], 1) : ParseVec3(text);
}

}  // namespace

bool SceneBuilder::Register(std::string_view tag, Expander expander) {
    return Expanders().emplace(tag, expander).second;
}

std::vector<Ref<Object>> SceneBuilder::Build(World& world, Ref<Object> parent,
                                             FunctionRef<void(SceneBuilder&, Object&)> build) {
    SceneBuilder builder(world);
    auto make = [&](Object& bench) {
        build(builder, bench);
        for (size_t i = 0; i < builder.wiring.size(); ++i) {
            auto [node, step] = std::move(builder.wiring[i]);
            node->Blame("", step);
        }
    };
    return world.Assemble(parent, make, [&](const Entity& entity) { return builder.Origin(entity); });
}

Object& SceneBuilder::AddObject(Object& parent, const XmlNode& node) {
    if (node.name != "Object") node.Fail("should be <Object>");
    Object& object = *world.Create("", parent);
    origins.emplace(&object, &node);
    object.layer = parent.layer == Layer::UI ? Layer::UI : Layer::Default;
    Apply(object, node);
    return object;
}

void SceneBuilder::Apply(Object& object, const XmlNode& node) {
    if (node.base) Apply(object, *node.base);
    for (const XmlAttribute& attribute : node.attributes)
        if (node.name != "Edit" || attribute.name != "path")
            node.Blame(attribute.name, [&] { SetField(object, attribute.name, attribute.value); });
    for (const XmlNode& element : node.children) AddContent(object, element);
}

void SceneBuilder::SetField(Object& object, std::string_view field, std::string_view text) {
    if (field == "scale") return object.setLocalScale(ParseScale(text));
    object.description().Set(static_cast<Entity*>(&object), field, text, {world, object});
}

void SceneBuilder::AddContent(Object& object, const XmlNode& element) {
    element.Blame("", [&] {
        if (element.name == "Object") {
            AddObject(object, element);
        } else if (element.name == "Edit") {
            Apply(*object.Find(element.Text("path")), element);
        } else if (auto expander = Expanders().find(element.name); expander != Expanders().end()) {
            expander->second(*this, object, element);
        } else {
            AddComponent(object, element);
        }
    });
}

// Naming a component that the object has already (from its template, say) edits that one.
void SceneBuilder::AddComponent(Object& object, const XmlNode& element) {
    const ComponentType* type = ComponentType::Find(element.name);
    if (!type) element.Fail("is not a component");
    Entity* component = nullptr;
    for (Component& existing : object.components())
        if (&existing.type() == type) component = &existing;
    if (!component) component = &object.Add(*type);
    origins.try_emplace(component, &element);  // Where it was made, rather than where it was last edited.
    Later(element, [=, this, &object, &element] { type->description.Read(component, element, {world, object}); });
}

const XmlNode& SceneBuilder::Keep(std::shared_ptr<const XmlNode> document) {
    return *documents.emplace_back(std::move(document));
}

void SceneBuilder::Later(const XmlNode& blamed, std::function<void()> step) {
    wiring.emplace_back(&blamed, std::move(step));
}

// What an expander or a hook has made was not written itself: the nearest object above it that was stands for it.
const XmlNode* SceneBuilder::Origin(const Entity& entity) const {
    if (auto found = origins.find(&entity); found != origins.end()) return found->second;
    auto* component = dynamic_cast<const Component*>(&entity);
    const Object* above = component ? &component->object() : static_cast<const Object&>(entity).holder();
    return above ? Origin(*above) : nullptr;
}

}  // namespace quillabo
