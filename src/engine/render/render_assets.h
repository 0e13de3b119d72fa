// Loads what there is to draw by the names that scene files use, through the world's cache, and lets these types be
// described fields. A name that leads nowhere throws; an empty name in a scene file means none.
#pragma once

#include <memory>

#include "engine/scene/value.h"

namespace quillabo {

class Font;
class Material;
class Shader;
class Sprite;
class Texture;

/// A picture of the atlases ("level1/salt@sky#lid"), or a whole PNG or JPEG file ("streaming/story/page1.png").
std::shared_ptr<Sprite> LoadSprite(World& world, std::string_view name);
bool SpriteExists(World& world, std::string_view name);
/// The names of all variants and layers of a drawing ("level1/salt").
std::vector<std::string> SpritesOfDrawing(World& world, std::string_view drawing);
/// The same names as for a sprite. A picture of the atlases is cut out into a texture of its own, at its design size.
std::shared_ptr<Texture> LoadTexture(World& world, std::string_view name);
/// content/shaders/NAME.glsl
std::shared_ptr<Shader> LoadShader(World& world, std::string_view name);
/// content/materials/NAME.xml. All who load it share it.
std::shared_ptr<Material> LoadMaterial(World& world, std::string_view name);
/// content/fonts/NAME.ttf, with what it lacks of the game's texts from the build's subsets/fallback.ttf
std::shared_ptr<Font> LoadFont(World& world, std::string_view name = "quicksand-bold");

template <class T, std::shared_ptr<T> (*load)(World&, std::string_view)>
struct AssetValue {
    static std::shared_ptr<T> Parse(std::string_view name, const ReadContext& context) {
        return name.empty() ? nullptr : load(context.world, name);
    }
};

// clang-format off
template <> struct Value<std::shared_ptr<Sprite>> : AssetValue<Sprite, LoadSprite> {};
template <> struct Value<std::shared_ptr<Texture>> : AssetValue<Texture, LoadTexture> {};
template <> struct Value<std::shared_ptr<Shader>> : AssetValue<Shader, LoadShader> {};
template <> struct Value<std::shared_ptr<Material>> : AssetValue<Material, LoadMaterial> {};
template <> struct Value<std::shared_ptr<Font>> : AssetValue<Font, LoadFont> {};
// clang-format on

}  // namespace quillabo
