// Turns the XML of a scene or template into objects: first all of them with their components, then their fields,
// so that a reference may point forwards. docs/scenes.md describes the format.
#pragma once

#include <unordered_map>

#include "engine/assets/xml.h"
#include "engine/scene/world.h"

namespace quillabo {

class SceneBuilder {
public:
    /// Expands an element of its own kind (a rig, say) into children and components of `object`.
    using Expander = void (*)(SceneBuilder& builder, Object& object, const XmlNode& element);
    static bool Register(std::string_view tag, Expander expander);

    /// Builds what `build` asks for, wires it, moves it under `parent` and wakes it. Throws on any fault in the XML.
    static std::vector<Ref<Object>> Build(World& world, Ref<Object> parent,
                                          FunctionRef<void(SceneBuilder&, Object& bench)> build);

    /// Makes the object that an <Object> element describes. The node must outlive the build, as must those below.
    Object& AddObject(Object& parent, const XmlNode& node);
    /// Applies one element that stands inside an <Object>: a child, a component, an <Edit> or an expander's.
    void AddContent(Object& object, const XmlNode& element);
    /// Sets a field of the object itself, such as "at" or "scale".
    void SetField(Object& object, std::string_view field, std::string_view text);
    /// Keeps a document that an expander has loaded alive until the build is over.
    const XmlNode& Keep(std::shared_ptr<const XmlNode> document);
    /// Runs `step` in its turn among the fields, when all objects exist.
    void Later(const XmlNode& blamed, std::function<void()> step);

    World& world;

private:
    explicit SceneBuilder(World& world) : world(world) {}

    void Apply(Object& object, const XmlNode& node);
    void AddComponent(Object& object, const XmlNode& element);
    const XmlNode* Origin(const Entity& entity) const;

    std::vector<std::pair<const XmlNode*, std::function<void()>>> wiring;
    std::vector<std::shared_ptr<const XmlNode>> documents;
    /// The element that each object and component was written as, for the errors of their first hooks. Kept by the
    /// builder, which lives until they are awake, rather than by every object for the rest of its life.
    std::unordered_map<const Entity*, const XmlNode*> origins;
};

}  // namespace quillabo

#define QUILLABO_SCENE_ELEMENT(tag, expander) QUILLABO_AT_STARTUP = ::quillabo::SceneBuilder::Register(tag, expander)
