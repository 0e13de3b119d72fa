// Shows a picture in the world, with its pivot at the object: <Sprite image="level1/salt#lid" color="#fff8"/>.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace quillabo {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Description& d);

    /// Mirror the picture about its pivot, and nothing else on or below the object.
    bool flipX = false, flipY = false;
    /// How much of the picture shows, kept from its top down (0 to 1): the contents of a jar draining out of its mouth.
    float fill = 1;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    /// The upright world rectangle around the picture's box; without a picture, an empty one at the object.
    Rect bounds() const;

    void Submit(Batcher& batcher) override;

private:
    Mat4 PictureToWorld() const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
};

}  // namespace quillabo
