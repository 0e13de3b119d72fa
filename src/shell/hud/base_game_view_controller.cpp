/*
 * Lets scenes report a finished level to the current page and ask for a full-screen ad, by methods
 * added to those of the base view.
 */
#include "shell/hud/base_game_view_controller.h"

#include "bridge/ads/game_helper.h"
#include "shell/pages/game_page_manager.h"

namespace quillabo {

QUILLABO_COMPONENT(BaseGameViewController);

void BaseGameViewController::Describe(Description& d) {
    BaseView::Describe(d);
    d.Method("OnGameDone", &BaseGameViewController::OnGameDone);
    d.Method("ShowFullScreenAds", &BaseGameViewController::ShowFullScreenAds);
}

// An override must call this one if the page is still to mark the level complete.
void BaseGameViewController::OnGameDone() {
    GamePageManager::gamePageInstance(world())->SetLevelComplete();
}

void BaseGameViewController::ShowFullScreenAds() {
    GameHelper::ShowFullScreenAds(world(), /*withLoading=*/true);
}

}  // namespace quillabo
