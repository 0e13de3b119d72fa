/*
 * Starts the map's glide and its interface side by side once the loading screen has gone.
 */
#include "shell/pages/map_page_manager.h"

#include "engine/scene/singleton.h"
#include "shell/pages/map_page_view_controller.h"
#include "shell/pages/map_ui_controller.h"

namespace quillabo {

QUILLABO_COMPONENT(MapPageManager);

void MapPageManager::Describe(Description& d) {
    GamePageManager::Describe(d);
    d.Field("viewController", &MapPageManager::viewController);
    d.Field("uiController", &MapPageManager::uiController);
}

Ref<MapPageManager> MapPageManager::Instance(World& world) {
    return Current<MapPageManager>(world);
}

void MapPageManager::Awake() {
    // The base's Awake does not run, so this page is not registered as gamePageInstance and its
    // praise lists start out empty.
    Current<MapPageManager>(world()) = this;
}

void MapPageManager::OnLoadingRemoved() {
    Run(viewController->ShowAnim());
    Run(uiController->ShowUI());
}

}  // namespace quillabo
