// A test icon: it drifts to the left, and tells the debug console when it comes into view and when it leaves.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class DisplayIcon final : public Component {
    void Update() override;

    bool InView() const;

    bool seen = false;
};

}  // namespace quillabo
