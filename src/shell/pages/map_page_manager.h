// The page on which the child picks what to make.
#pragma once

#include "shell/pages/game_page_manager.h"

namespace quillabo {

class MapPageViewController;
class MapUIController;

class MapPageManager : public GamePageManager {
public:
    static void Describe(Description& d);
    static Ref<MapPageManager> Instance(World& world);

    Ref<MapPageViewController> viewController;
    Ref<MapUIController> uiController;

private:
    /// The map has none of a level's objects to find.
    void Awake() override;
    void Init() override {}
    void OnLoadingRemoved() override;
};

}  // namespace quillabo
