// The sprite form of the more-games button. The plug-in has no pictures for one, so it takes itself out of the scene.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class MoreGameSpriteButton : public Component {
private:
    void Start() override;
};

}  // namespace quillabo
