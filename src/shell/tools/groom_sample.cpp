// The script of the comb in the sample scene Overlay, which combs out the tuft that the comb is over.
#include "shell/tools/common_tool_logic_manager.h"

namespace quillabo {

class GroomSample : public Component {
public:
    static void Describe(Description& d) {
        d.Field("comb", &GroomSample::comb);
        d.Field("onCombed", &GroomSample::onCombed);
    }

private:
    void Start() override {
        comb->onHoverCollisionsEvt.Add(this, [this] {
            CommonToolLogicManager::Instance(world()).HandleCombHair(comb, [this] { onCombed.Raise(); });
        });
    }

    Ref<CollisionTriggerTool> comb;
    /// When the last tuft is smooth and the comb is home.
    Event<> onCombed;
};

QUILLABO_COMPONENT(GroomSample);

}  // namespace quillabo
