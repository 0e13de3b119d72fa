/*
 * Passes the start of the game on to the Gaming component.
 */
#include "levels/game_view_controller.h"

#include "levels/gaming.h"

namespace quillabo {

void GameViewController::StartGame() {
    Find<Gaming>("Gaming")->StartGame();
}

}  // namespace quillabo
