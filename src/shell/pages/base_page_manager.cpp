/*
 * Starts a page's music once its preload ends, and gives pages a picture store that belongs to the
 * world.
 */
#include "shell/pages/base_page_manager.h"

#include "core/audio/audio_manager.h"

namespace quillabo {

void BasePageManager::Describe(Description& d) {
    Preloader::Describe(d);
    d.Field("bgMusic", &BasePageManager::bgMusic);
}

LoadedPictures& BasePageManager::cached(World& world) {
    return world.Get<LoadedPictures>();
}

void BasePageManager::AddPreloadAssets(const std::vector<Asset>& assets) {
    // Inserting the whole range at the front keeps the given entries in their own order.
    preLoadTextures.insert(preLoadTextures.begin(), assets.begin(), assets.end());
}

void BasePageManager::PreLoadComplete() {
    if (bgMusic) AudioManager::Instance(world()).PlayBgMusic(bgMusic);
}

}  // namespace quillabo
