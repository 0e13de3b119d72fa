// The page of every level, recipe or slime play. Once the loading screen has gone it preloads the game view behind
// an input blocker and starts the level. Each level derives its own, whose namespace gives the level's number.
#pragma once

#include "shell/pages/game_page_manager.h"

namespace quillabo {

class LevelPageManager : public GamePageManager {
public:
    /// The page of the level that is running; null anywhere else.
    static Ref<LevelPageManager> Instance(World& world);

    Ref<BaseGameUIController> uiController() const { return baseGameUIController; }

    /// The last digit of the namespace of its class.
    int GetLevelIndex() const override;

protected:
    void Init() override {}
    void OnLoadingRemoved() override { StartGame(); }
    /// The view is preloaded and input is free: bring in the top buttons and start playing. By default, a recipe.
    virtual void OnViewReady();

private:
    void StartGame();
};

}  // namespace quillabo
