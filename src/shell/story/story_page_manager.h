// The page of the scene "Story": it runs the slideshow, and goes back to the map when that is over or skipped.
#pragma once

#include "shell/pages/game_page_manager.h"

namespace quillabo {

class StoryUIController;
class SummaryDisplayUI;

class StoryPageManager final : public GamePageManager {
public:
    static void Describe(Description& d);
    static Ref<StoryPageManager> Instance(World& world);

    /// For scenes to show where the slideshow's own button is not up.
    Ref<Image> btnSkip;
    Ref<StoryUIController> uiController;
    Ref<SummaryDisplayUI> prevSmDisplay;

    void Skip();
    void ShowSkip();
    void HideSkipAndText();
    void OnClickSkip();

private:
    /// Unlike other pages, it does not become the current game page.
    void Awake() override;
    void Init() override;
    void OnLoadingRemoved() override;

    void StartPrevSmDisplay();
    void OnStoryEnd() { Skip(); }
};

}  // namespace quillabo
