/*
 * Keeps the sheets of each world in a stack: a sheet joins it in Awake and leaves it in Remove.
 */
#include "shell/loading/block_layer.h"

#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

struct BlockStack {
    std::vector<Ref<BlockLayer>> blocks;
};

}  // namespace

QUILLABO_COMPONENT(BlockLayer);

void BlockLayer::Awake() {
    world().Get<BlockStack>().blocks.push_back(this);
}

void BlockLayer::Show(World& world, std::string_view name) {
    Instantiate(world, name);
}

void BlockLayer::Remove(World& world, float delay) {
    auto& blocks = world.Get<BlockStack>().blocks;
    if (blocks.empty()) return;
    Ref<BlockLayer> newest = blocks.back();
    // Taken off even if it is null or has a delay to run, so no later Remove meets it again.
    blocks.pop_back();
    // It may have gone with its scene.
    if (newest) newest->object().Destroy(delay);
}

}  // namespace quillabo
