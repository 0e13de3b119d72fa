// What the home, map and share buttons do, wherever a scene has them.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class CommUIButtonController : public Component {
public:
    static void Describe(Description& d);

    void OnClickHomeButton();
    /// Asks first.
    void OnClickMapButton();
    void OnClickShareButton();
};

}  // namespace quillabo
