// Keeps its object on a bone of the skeleton that its parent shows: for a collider, a prop or an effect.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class BoneFollower : public Component {
public:
    static void Describe(Description& d);

    std::string bone;

private:
    void LateUpdate() override;
};

}  // namespace quillabo
