// Names the parts of the template "TapIndicator", which its own animation moves.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class RectTransform;

class TapIndicator final : public Component {
public:
    static void Describe(Description& d);

    Ref<RectTransform> area, finger;
};

}  // namespace quillabo
