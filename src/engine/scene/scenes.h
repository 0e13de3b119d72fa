// Changes scenes, and makes objects from templates.
#pragma once

#include <future>

#include "engine/assets/xml.h"
#include "engine/scene/world.h"

namespace quillabo {

/// Makes the object of content/templates/NAME.xml. It has had its Awake when this returns. Throws if it cannot.
Ref<Object> Instantiate(World& world, std::string_view name, Ref<Object> parent = nullptr);

class Scenes final : public System {
public:
    explicit Scenes(World& world);

    /// Reads content/scenes/NAME.xml (or content/samples/NAME.xml) in the background. It replaces the scene at the
    /// start of a later frame; until then `loading()` is true. A fault is logged as an error.
    void Load(std::string name);
    bool loading() const { return pending.valid(); }
    /// Replaces the scene at once; throws on a fault. Only between frames.
    void LoadNow(const std::string& name);
    bool Exists(std::string_view name) const;

    const std::string& activeName() const { return name; }
    /// The scene's place in the game: its `index` attribute, which is 0 for the launch scene and 1 unless given.
    int activeIndex() const { return index; }

    /// Between two scenes: the old objects are gone and the new ones not yet made.
    Event<> onUnloaded;
    Event<> onLoaded;

    void Step(Phase phase) override;

private:
    std::string FileOf(std::string_view scene) const;
    void Enter(const std::string& scene, const XmlNode& document);

    World& world;
    std::string name, pendingName;
    int index = 0;
    std::future<std::shared_ptr<const XmlNode>> pending;
};

}  // namespace quillabo
