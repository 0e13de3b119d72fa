// A button that moves a scroll view on by a tenth of its range.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class ScrollRect;

class ScrollButtonController : public Component {
public:
    /// The first of each pair lowers the view's normalized position.
    enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };

    static void Describe(Description& d);

    Ref<ScrollRect> scrollRect;
    Direction direction = Direction::LeftBtn;

    void OnClickBtn();

private:
    void Start() override;
};

}  // namespace quillabo
