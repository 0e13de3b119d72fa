// A second scroll panel, which can dim what lies behind it with its child "Mask".
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;

class SecondScrollView : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> content;
    /// Switched off at the start.
    Ref<Object> closeBtn;

    void Show(float delay);
    void Hide();
    // The close button has no animation or action of its own; a scene binds what it should do.
    void CloseBtnAnimation() {}
    void OnCloseClick() {}

private:
    void Start() override;
    Ref<Image> maskImage() const;
};

}  // namespace quillabo
