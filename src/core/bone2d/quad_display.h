// A display that shows its frame as it is.
#pragma once

#include "core/bone2d/display.h"

namespace quillabo::Bone2D {

class QuadDisplay : public Display {
public:
    /// In fractions of the frame. The middle of a frame from the game's atlases is its picture's own pivot.
    Vec2 pivot{0.5f};
    /// In hundredths of the page.
    Vec2 uvOffset{0};
    /// Sizes or mirrors the picture, and leaves the object's scale to the scripts.
    Vec2 stretch{1};
    std::shared_ptr<TextureFrames> textureFrames;

    std::string frameName() const { return frame() ? frame()->name : ""; }
    /// A name that `textureFrames` lacks changes nothing.
    void setFrameName(std::string_view name);

protected:
    using Display::Display;
    ~QuadDisplay() = default;

    template <class Host>
    static void DescribeOn(Description& d) {
        Display::DescribeOn<Host>(d);
        d.Field("pivot", On<Host>(&QuadDisplay::pivot));
        d.Field("uvOffset", On<Host>(&QuadDisplay::uvOffset));
        d.Field("stretch", On<Host>(&QuadDisplay::stretch));
        d.Field("textureFrames", On<Host>(&QuadDisplay::textureFrames));
    }

private:
    void Shape(Mesh& mesh) override;
};

}  // namespace quillabo::Bone2D
