/*
 * Reads scene and template XML and has SceneBuilder::Build turn it into live objects. Load starts
 * a read on another thread and keeps its future in pending; Step, in the Load phase, passes the
 * finished document to Enter, while LoadNow reads and enters in one call. Enter empties the world
 * before it builds the new scene.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/content.h"
#include "engine/scene/scene_builder.h"

namespace quillabo {

Ref<Object> Instantiate(World& world, std::string_view name, Ref<Object> parent) {
    auto& content = world.Get<Content>();
    std::string file = fmt::format("templates/{}.xml", name);
    auto document = content.Cached<const XmlNode>(file, [&] { return LoadXml(content, file); });
    auto build = [&](SceneBuilder& builder, Object& bench) {
        if (parent) bench.layer = parent->layer;
        builder.AddObject(bench, *document);
    };
    return SceneBuilder::Build(world, parent, build).front();
}

Scenes::Scenes(World& world) : world(world) {
    world.Get<Content>();  // Made first, so that it outlives a load that is still running.
}

std::string Scenes::FileOf(std::string_view scene) const {
    std::string sample = fmt::format("samples/{}.xml", scene);
    return world.Get<Content>().Exists(sample) ? sample : fmt::format("scenes/{}.xml", scene);
}

bool Scenes::Exists(std::string_view scene) const {
    return world.Get<Content>().Exists(FileOf(scene));
}

void Scenes::Load(std::string scene) {
    pendingName = std::move(scene);
    // The path is worked out here, before the thread starts. If an earlier read is still running,
    // replacing its future blocks until that read ends.
    pending = std::async(std::launch::async, [&content = world.Get<Content>(), file = FileOf(pendingName)] {
        return LoadXml(content, file);
    });
}

void Scenes::LoadNow(const std::string& scene) {
    Enter(scene, *LoadXml(world.Get<Content>(), FileOf(scene)));
}

void Scenes::Step(Phase phase) {
    if (phase != Phase::Load || !loading()) return;
    if (!world.options().waitForLoads && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    pending.wait();
    world.Get<Content>().ReportReads();  // In the frame that the scene changes in, whenever the load finished.
    // get() empties pending before Enter runs, so a hook may already call Load again; the copy
    // keeps such a call from changing the name being entered.
    Enter(std::string(pendingName), *pending.get());
}

void Scenes::Enter(const std::string& scene, const XmlNode& document) {
    // Checked while the old scene still stands: a wrong root element throws before anything is
    // destroyed.
    if (document.name != "Scene") document.Fail("should be <Scene>");
    document.Allow({"index"});
    world.ClearScene();
    onUnloaded.Raise();

    name = scene;
    index = document.Int("index", 1);
    world.log().Write(LogKind::Scene, name);
    SceneBuilder::Build(world, nullptr, [&](SceneBuilder& builder, Object& bench) {
        for (const XmlNode& node : document.children)
            node.name == "Edit" ? builder.AddContent(bench, node) : void(builder.AddObject(bench, node));
    });
    // Only now, so that what both scenes use is not loaded twice.
    world.Get<Content>().ReleaseUnused();
    onLoaded.Raise();
}

}  // namespace quillabo
