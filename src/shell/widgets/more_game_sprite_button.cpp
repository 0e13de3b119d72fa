/*
 * Destroys its own object when it starts.
 */
#include "shell/widgets/more_game_sprite_button.h"

namespace quillabo {

QUILLABO_COMPONENT(MoreGameSpriteButton);

void MoreGameSpriteButton::Start() {
    object().Destroy();
}

}  // namespace quillabo
