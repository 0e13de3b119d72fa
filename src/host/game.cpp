#include "host/game.h"

#include <malloc.h>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "host/desktop/desktop_plugin.h"
#include "host/desktop/stand_in_networks.h"

namespace quillabo {
namespace {

void InstallNativeSide(World& world, const GameOptions& options) {
    DesktopPlugin::Options plugin{options.debug, options.testAds, options.picturesFolder};
    if (const auto& data = world.options().dataFolder; plugin.picturesFolder.empty() && !data.empty())
        plugin.picturesFolder = data / "Pictures";
    world.Provide(std::make_unique<DesktopPlugin>(world, plugin));
    if (options.testAds) InstallStandInNetworks(world);
}

}  // namespace

void StartGame(World& world, GameOptions options) {
    // Left to itself the allocator would come to keep freed picture pages, in as many heaps as there are threads.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (options.graphics) world.Provide(std::move(options.graphics));
    if (options.audio) world.Provide(std::move(options.audio));
    if (options.launcher) world.Provide(std::move(options.launcher));
    InstallNativeSide(world, options);
    world.Get<Input>();
    world.Get<RenderSystem>();
    world.Get<Scenes>().LoadNow(options.scene);
}

}  // namespace quillabo
