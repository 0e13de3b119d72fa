// A tool that is only tapped, through the UITouchScale on or below its object. It starts switched off.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class UITouchScale;

class TouchTool : public Component {
public:
    static void Describe(Description& d);

    Event<> OnTouchDown;

    void SetTouchEnable(bool enable);

private:
    void Start() override;

    Ref<UITouchScale> _touchScale;
};

}  // namespace quillabo
