// The pictures that a rig's displays are cut from.
#pragma once

#include <memory>

#include "engine/scene/value.h"

namespace quillabo {
class Material;
class Sprite;
class Texture;
}  // namespace quillabo

namespace quillabo::Bone2D {

/// One region of an atlas page. Lengths are the page's pixels.
struct TextureFrame {
    /// A frame whose middle is the sprite's pivot.
    static std::shared_ptr<TextureFrame> Of(const Sprite& sprite, std::shared_ptr<Material> material = {});
    static std::shared_ptr<TextureFrame> Of(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material = {});

    /// How far the middle of the stored pixels is from that of the untrimmed frame.
    Vec2 frameOffset() const;
    /// The stored pixels in design pixels from `pivot`, a fraction of their size.
    Rect Outline(Vec2 pivot = Vec2(0.5f)) const;
    /// The texture coordinate of a point given in fractions of the upright picture, from its bottom left.
    Vec2 Uv(Vec2 fraction) const;

    std::string name;
    std::shared_ptr<Texture> texture;
    /// y counts from the top of the page.
    Rect rect;
    /// The trim offsets and the untrimmed size.
    Rect frameSize;
    /// None draws as a plain sprite does, in the world and on a canvas alike.
    std::shared_ptr<Material> material;
    Vec2 atlasTextureSize{0};
    /// It is stored turned by 90 degrees.
    bool isRotated = false;
    /// Pixels of the page to one of the design.
    float zoom = 1;
};

using FramePtr = std::shared_ptr<const TextureFrame>;

class TextureFrames {
public:
    /// Starts with one material, which serves every page.
    TextureFrames();

    /// Null if there is none of that name.
    FramePtr GetTextureFrame(std::string_view name) const;
    /// Takes in a picture of the game's atlases, unless it is there already. Throws if there is no such picture.
    FramePtr Add(World& world, std::string_view picture);

    std::vector<FramePtr> frames;
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace quillabo::Bone2D

namespace quillabo {

/// A picture's name.
template <>
struct Value<Bone2D::FramePtr> {
    static Bone2D::FramePtr Parse(std::string_view text, const ReadContext& context);
};

/// Pictures' names, between commas.
template <>
struct Value<std::shared_ptr<Bone2D::TextureFrames>> {
    static std::shared_ptr<Bone2D::TextureFrames> Parse(std::string_view text, const ReadContext& context);
};

}  // namespace quillabo
