// The page and the game view of slime play: those of a recipe, but they lead to the chooser.
#include "engine/scene/description.h"
#include "levels/level_page_manager.h"
#include "play/gaming.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/hud/base_game_view_controller.h"

namespace quillabo::Level4 {

class GameViewController final : public BaseGameViewController {
public:
    static void Describe(Description& d) {
        BaseGameViewController::Describe(d);
        d.Field("gm", &GameViewController::gm);
    }

    Ref<Gaming> gm;

    Routine StartGame(float dt) {
        co_await Seconds(dt);
        co_await gm->UiAnimation();
    }
};

class LevelPageManager final : public quillabo::LevelPageManager {
    static constexpr float openingDelay = 0.1f;

    void OnViewReady() override {
        uiController()->Run(uiController()->ShowUI(openingDelay));
        auto view = baseGameViewController->Require<GameViewController>();
        view->Run(view->StartGame(openingDelay));
    }
};

QUILLABO_COMPONENT(GameViewController);
QUILLABO_COMPONENT(LevelPageManager);

}  // namespace quillabo::Level4
