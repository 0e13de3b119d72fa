#include "host/game.h"

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"

namespace quillabo {

void StartGame(World& world, GameOptions options) {
    if (options.graphics) world.Provide(std::move(options.graphics));
    world.Get<Input>();
    world.Get<RenderSystem>();
    world.Get<Scenes>().LoadNow(options.scene);
}

}  // namespace quillabo
