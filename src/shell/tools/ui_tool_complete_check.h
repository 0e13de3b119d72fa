// Gives a tool of the interface a locked and a done state: it then shakes instead of being dragged, and when done it
// wears a badge. It can also make the tool one that is only clicked.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class Image;

class UIToolCompleteCheck : public Component {
public:
    static void Describe(Description& d);

    bool touchEnable = true;
    /// Without it there are no shakes, and no clicks either.
    bool touchEnableAnimation = true;
    bool clickTool = false;
    Ref<Image> doneImage;

    Event<> OnClickToolClick;

    bool Complete() const { return _isComplete; }
    void SetTouchEnable(bool enable) { touchEnable = enable; }
    void SetComplete();
    /// The drag asks this before it begins.
    bool DragValidCheck(const PointerEventData& eventData);

private:
    void Start() override;
    void Click();
    void Shake();

    bool _isComplete = false;
    Vec3 _baseScale{1};
    float _clickDeltaTime = 0.2f;
};

}  // namespace quillabo
