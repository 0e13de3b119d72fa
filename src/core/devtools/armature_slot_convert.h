// Turns the slots of a bone rig below its object into plain objects, for tools that were only laid out with the rig.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class ArmatureSlotConvert final : public Component {
public:
    static void Describe(Description& d);

    /// Convert in the next update.
    bool execute = false;

private:
    void Start() override;
    void Update() override;
};

}  // namespace quillabo
