// The game view of a recipe, on the object "GameView". Its child "Gaming" holds the flow.
#pragma once

#include "shell/hud/base_game_view_controller.h"

namespace quillabo {

class GameViewController : public BaseGameViewController {
public:
    void StartGame();
};

}  // namespace quillabo
