// The usual things to do to the target that a CollisionTriggerTool is over. Call one from the tool's hover event:
//
//     tool->onHoverCollisionsEvt.Add(this, [=] { logic.HandleEraseSlot(tool, done, 0.02f, true); });
//
// A target is a child of the rig's slot that is worked on. When the last one is finished the tool goes home, and
// `doneCallback` is called as it arrives, then and at every later return.
#pragma once

#include "engine/scene/singleton.h"
#include "shell/tools/collision_trigger_tool.h"

namespace quillabo {

class CommonToolLogicManager final : public Singleton<CommonToolLogicManager> {
public:
    using Tool = Ref<CollisionTriggerTool>;
    using Callback = std::function<void()>;

    /// Shakes a piece until the deltas add up to 1 and it comes off.
    void HandleHookTool(Tool tool, Callback doneCallback, float delta);
    /// Takes the slot through its three displays in 200 calls, and fades it out.
    void HandleCombHair(Tool tool, Callback doneCallback);
    /// Wears the slot away.
    void HandleEraseSlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider);
    /// Fills the slot in.
    void HandleDisplaySlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider);

    // These two take the tool out of the child's hand, and leave its drag disabled.
    void HandleMoveToTarget(Tool tool, Callback arrivedCallback, float duration, Vec3 offset);
    void HandleMoveToTargetAndPlayAnimation(Tool tool, Callback doneCallback, std::string playAnim,
                                            std::string standbyAnim);
};

}  // namespace quillabo
