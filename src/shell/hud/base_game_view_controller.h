// The base of a level's game view: the component on the object "GameView".
#pragma once

#include "shell/pages/base_view.h"

namespace quillabo {

class BaseTool;

class BaseGameViewController : public BaseView {
public:
    static void Describe(Description& d);

    /// By object name; filled by the overlay's `SetUpAllCollisionTriggerTools`.
    std::map<std::string, Ref<BaseTool>, std::less<>> allToolsDic;

    virtual void OnGameDone();
    void ShowFullScreenAds();
};

}  // namespace quillabo
