// The button that opens the publisher's page of other games.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class MoreGameButton : public Component {
public:
    static void Describe(Description& d);

    /// A web address, or one of the pages in content/pages/.
    std::string androidUrl;
    /// Slides in by itself, with the `UIEffect` on its object, `showDelay` seconds after it starts.
    bool autoShow = false;
    float showDelay = 0;

    void OnClick();

private:
    void Start() override;
};

}  // namespace quillabo
