// A picture within a texture, with its pivot and its size in the design.
//
// Lengths here are design pixels from the pivot, y up, unless they say otherwise. An atlas stores a picture trimmed of
// its transparent margins and at any zoom; `box` is the picture as it was drawn, `trimmed` the part that has pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace quillabo {

/// A rectangle to draw, and the texture coordinates that go on it.
struct Quad {
    Rect rect;
    Rect uv{0, 0, 1, 1};
};

/// The margins of a sliced picture that keep their size while its middle stretches.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Sprite {
public:
    struct Layout {
        Rect region;  // In texture pixels, from the bottom left.
        Rect trimmed;
        Rect box;
        SpriteBorder border{};
    };

    /// All of a texture, or a region of it, at one texture pixel to the design pixel. `pivot` is in fractions.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect region, Vec2 pivot = {0.5f, 0.5f});

    Sprite(std::string name, std::shared_ptr<Texture> texture, const Layout& layout);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    /// Where the stored pixels are: in texture pixels from the bottom left, and as texture coordinates.
    const Rect& region() const { return m_layout.region; }
    const Rect& uv() const { return m_uv; }

    const Rect& trimmed() const { return m_layout.trimmed; }
    const Rect& box() const { return m_layout.box; }
    const SpriteBorder& border() const { return m_layout.border; }
    Vec2 size() const { return box().size(); }
    /// In fractions of the box, from its bottom left.
    Vec2 pivot() const { return -box().min() / size(); }
    /// The box in world units.
    Rect bounds() const;

    /// The texture coordinate of a point. Beyond `trimmed` it belongs to the sprite's neighbours in the atlas.
    Vec2 UvAt(Vec2 point) const;
    /// What to draw so that `part` of the picture is stretched over `destination`; nothing if it was all trimmed away.
    std::optional<Quad> Map(const Rect& part, const Rect& destination) const;

    /// A texture of its own that holds the whole box, one pixel to the design pixel.
    std::shared_ptr<Texture> ToTexture(TextureOptions options = {}) const;

private:
    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Layout m_layout;
    Rect m_uv;
};

}  // namespace quillabo
