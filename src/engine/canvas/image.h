// A picture on the canvas: stretched, nine-sliced or partly filled. Without a picture it is a rectangle of its colour.
// Its rectangle has the picture's size and pivot until it is given others.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/render/mesh.h"

namespace quillabo {

class Image : public Graphic, public ILayoutElement {
public:
    /// A simple image is sliced too if its picture has a border.
    enum class Type { Simple, Filled };
    /// Where the fill starts; a radial one runs clockwise from the top, like a clock.
    enum class FillOrigin { Left, Right, Bottom, Top, Radial };

    static void Describe(Description& d);

    Type imageType = Type::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    void SetNativeSize();

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void Draw(Batcher& batcher, const Brush& brush) override;
    void DrawPart(Batcher& batcher, const Brush& brush, const Rect& fractions) const;
    void DrawSlices(Batcher& batcher, const Brush& brush) const;
    void DrawSector(Batcher& batcher, Brush brush);

    std::shared_ptr<Sprite> m_sprite;
    float m_fillAmount = 1;
    Mesh m_sector;
};

}  // namespace quillabo
