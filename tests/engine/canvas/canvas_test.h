// The canvas tests' fixture: a camera, and a canvas that holds what the test is about.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "support/world_test.h"

namespace quillabo {

template <class Base>
class WithCanvas : public Base {
protected:
    using Base::Base;

    void LoadCanvas(std::string_view elements) {
        this->Load(fmt::format(R"(<Object name="Camera" at="0 0 -10"><Camera/></Object>
                                  <Object name="Canvas" layer="UI"><Canvas/>{}</Object>)",
                               elements));
        this->Step();
    }

    template <class T = RectTransform>
    Ref<T> Element(std::string_view path) const {
        return this->template Find<T>(fmt::format("Canvas/{}", path));
    }

    /// The screen point that lies so many pixels from the middle.
    Vec2 At(float x, float y) const { return this->world.screenSize() / 2.0f + Vec2(x, y); }
};

using CanvasTest = WithCanvas<WorldTest>;

}  // namespace quillabo
