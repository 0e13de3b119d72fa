// The one level shell under each level's names. Scenes are all that use them.
#include "levels/game_view_controller.h"
#include "levels/gaming.h"
#include "levels/level_page_manager.h"
#include "shell/hud/base_game_ui_controller.h"

namespace quillabo {

namespace Level1 {
struct LevelPageManager final : quillabo::LevelPageManager {};
struct Gaming final : quillabo::Gaming {
    Gaming() : quillabo::Gaming(1, /*handOverDelay=*/0.2f) {}
};
}  // namespace Level1

namespace Level2 {
struct LevelPageManager final : quillabo::LevelPageManager {};
struct Gaming final : quillabo::Gaming {
    Gaming() : quillabo::Gaming(2, /*handOverDelay=*/1.0f) {}
};
}  // namespace Level2

namespace Level3 {
struct LevelPageManager final : quillabo::LevelPageManager {};
struct Gaming final : quillabo::Gaming {
    Gaming() : quillabo::Gaming(3, /*handOverDelay=*/0.2f) {}
};
}  // namespace Level3

QUILLABO_COMPONENT(Level1::LevelPageManager);
QUILLABO_COMPONENT(Level2::LevelPageManager);
QUILLABO_COMPONENT(Level3::LevelPageManager);
QUILLABO_COMPONENT(Level1::Gaming);
QUILLABO_COMPONENT(Level2::Gaming);
QUILLABO_COMPONENT(Level3::Gaming);

// These do not differ from level to level, so their names are only further tags of one class.
QUILLABO_COMPONENT(GameViewController, "Level1.GameViewController");
QUILLABO_COMPONENT(GameViewController, "Level2.GameViewController");
QUILLABO_COMPONENT(GameViewController, "Level3.GameViewController");
QUILLABO_COMPONENT(BaseGameUIController, "Level1.GameUIController");
QUILLABO_COMPONENT(BaseGameUIController, "Level2.GameUIController");
QUILLABO_COMPONENT(BaseGameUIController, "Level3.GameUIController");
QUILLABO_COMPONENT(BaseGameUIController, "Level4.GameUIController");

}  // namespace quillabo
