// Lines up its active children in a row or a column, at their own sizes. It places them anew only when they, their
// sizes or its own settings change, so a child may be moved or animated in between.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/layout_controller.h"
#include "engine/canvas/layout_element.h"

namespace quillabo {

class RectTransform;

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    /// Written as one number, or as "left right top bottom".
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    static void Describe(Description& d);

    float spacing = 0;
    Padding padding;
    Alignment childAlignment = Alignment::Center;

    float preferredWidth() const override { return ContentSize().x + padding.left + padding.right; }
    float preferredHeight() const override { return ContentSize().y + padding.top + padding.bottom; }
    bool Arrange() override;

protected:
    /// 0 for a row, 1 for a column.
    explicit LayoutGroup(int axis) : axis(axis) {}

private:
    struct Place {
        Ref<RectTransform> member;
        Vec2 anchoredPosition;
        bool operator==(const Place&) const = default;
    };

    Vec2 ContentSize() const;
    void Plan();

    const int axis;
    std::vector<Place> planned, applied;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace quillabo
