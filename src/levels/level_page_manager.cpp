/*
 * Starts a level by preloading its game view behind an input blocker, then lifting the blocker,
 * bringing in the top buttons and starting the view's game.
 */
#include "levels/level_page_manager.h"

#include "engine/scene/world.h"
#include "levels/game_view_controller.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/block_layer.h"

namespace quillabo {
namespace {

constexpr float topButtonsDelay = 0.5f;

}  // namespace

Ref<LevelPageManager> LevelPageManager::Instance(World& world) {
    return gamePageInstance(world).As<LevelPageManager>();
}

int LevelPageManager::GetLevelIndex() const {
    // Cuts the type name at its first dot, so Level3.Page gives 3. The part before the dot must
    // end in a digit.
    std::string_view level = std::string_view(type().name).substr(0, type().name.find('.'));
    world().log().Info("currentLevelName: {}", level);
    return level.back() - '0';
}

void LevelPageManager::StartGame() {
    BlockLayer::Show(world());
    baseGameViewController->SetActive(true);
    // Subscribed before preloading starts, so that even an immediate finish is noticed.
    baseGameViewController->OnPreloaded.Add(this, [this] {
        BlockLayer::Remove(world());
        OnViewReady();
    });
    baseGameViewController->StartPreLoad();
}

void LevelPageManager::OnViewReady() {
    uiController()->Run(uiController()->ShowUI(topButtonsDelay));
    baseGameViewController->Require<GameViewController>()->StartGame();
}

}  // namespace quillabo
