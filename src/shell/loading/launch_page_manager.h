// The first thing to run: it applies the settings and what is stored, and sends the game to the home page.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class LaunchPageManager : public Component {
private:
    void Start() override;
    Routine Launch();
};

}  // namespace quillabo
