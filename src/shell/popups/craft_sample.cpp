// The page and the game view of the sample scene Crafts, which the jigsaw and the decorate popup report to.
#include "shell/hud/base_game_view_controller.h"
#include "shell/pages/game_page_manager.h"

namespace quillabo {

class CraftSamplePage : public GamePageManager {
    void Init() override { baseGameViewController->StartPreLoad(); }
};

class CraftSampleView : public BaseGameViewController {
public:
    static void Describe(Description& d) {
        BaseGameViewController::Describe(d);
        d.Field("afterJigsaw", &CraftSampleView::afterJigsaw);
        d.Field("afterLid", &CraftSampleView::afterLid);
        d.Method("OnJigsawDone", &CraftSampleView::OnJigsawDone);
        d.Method("OnLidDone", &CraftSampleView::OnLidDone);
    }

private:
    void OnJigsawDone() { afterJigsaw.Raise(); }
    void OnLidDone() { afterLid.Raise(); }

    Event<> afterJigsaw, afterLid;
};

QUILLABO_COMPONENT(CraftSamplePage);
QUILLABO_COMPONENT(CraftSampleView);

}  // namespace quillabo
