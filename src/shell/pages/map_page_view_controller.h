// The map's pages and level buttons. A button's object is named after the scene that it loads.
#pragma once

#include "engine/scene/world.h"

namespace quillabo {

class PageView;
class UITouchScale;

class MapPageViewController : public Component {
public:
    static void Describe(Description& d);

    /// The slime that was picked last, which slime play starts from: 0, 1 or 2 for "Level1", "Level2" or "Level3".
    static int& SlimeIndex(World& world) {
        struct Picked {
            int index = 0;
        };
        return world.Get<Picked>().index;
    }

    Ref<PageView> pageView;
    /// Holds the recipes' buttons from the last page's to the first's.
    Ref<Object> levelsParent;
    /// Loads its scene like a recipe's button, but picks no slime.
    Ref<UITouchScale> storyBtn;
    /// The ring behind the button of the page in view.
    Ref<Object> circleIndicator;
    Ref<UITouchScale> prevPageBtn, nextPageBtn;

    /// Glides over the pages to the first, then lets the child choose.
    Routine ShowAnim();
    void ShowPageBtn();
    void HidePageBtn();
    void OnLevelClick(Ref<UITouchScale> button);
    /// Asks for a rating after every third recipe.
    void RateUsCheck();

private:
    void Start() override;
    void MoveRing();

    /// By page.
    std::vector<Ref<UITouchScale>> levelTouches;
};

}  // namespace quillabo
