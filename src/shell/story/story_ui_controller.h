// The story page's overlay: the same hands as a level's, no top buttons, and a skip button.
#pragma once

#include "shell/hud/base_game_ui_controller.h"

namespace quillabo {

class StoryUIController final : public BaseGameUIController {
public:
    static void Describe(Description& d);

    /// There is nothing to drop in.
    Routine ShowUI(float delay) { co_await Seconds(delay); }
    void ShowSkipBtn();

private:
    void Awake() override;

    Ref<Object> btnSkip;
};

}  // namespace quillabo
