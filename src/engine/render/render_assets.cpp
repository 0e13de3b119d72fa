/*
 * Turns names from scene files into sprites, textures, shaders, materials and fonts, going through
 * the content cache. A name with a picture file's ending is read as that file; any other picture
 * is sought in the atlas named by the part before the first slash. A sprite from an atlas draws
 * from the texture of its whole page, while LoadTexture cuts the picture out into a texture of its
 * own. Materials load their shader and textures through the same functions, so these are shared as
 * well.
 */
#include "engine/render/render_assets.h"

#include "engine/assets/content.h"
#include "engine/assets/xml.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/picture_file.h"
#include "engine/render/texture_loads.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// Case matters: a name ending in ".PNG" is taken for a picture of an atlas.
bool NamesAFile(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

std::string IndexFileOf(std::string_view picture) {
    // "level1/salt" gives atlases/level1.xml. Without a slash, find returns npos and the whole
    // name is used: "title" gives atlases/title.xml.
    return fmt::format("atlases/{}.xml", picture.substr(0, picture.find('/')));
}

/// Null if there is no such atlas.
std::shared_ptr<const Atlas> AtlasOf(Content& content, std::string_view picture) {
    const std::string file = IndexFileOf(picture);
    return content.Cached<const Atlas>(file, [&]() -> std::shared_ptr<const Atlas> {
        // Null instead of an error lets SpriteExists answer false and SpritesOfDrawing return an
        // empty list, while FindPicture throws with the picture's name.
        return content.Exists(file) ? std::make_shared<Atlas>(ParseXml(content.Read(file), file)) : nullptr;
    });
}

std::shared_ptr<Texture> Prefetched(World& world, std::shared_ptr<Texture> texture) {
    world.Get<TextureLoads>().Add(texture);
    return texture;
}

std::shared_ptr<Texture> PartOfPage(const Content& content, const Atlas::Page& page, const PixelRect& region) {
    const std::string name = "atlases/" + page.file;
    if (!content.Exists(name)) throw Error("there is no file {}", name);
    // Captures copies of the path, the width and the region, so the function depends on neither
    // the page nor the content when it is called.
    auto decode = [file = content.Locate(name), width = page.width, region] {
        return LoadPagePixels(file, width, region);
    };
    return std::make_shared<Texture>(name, region.width, region.height, decode);
}

// Pages are cached one by one, so each goes as soon as none of its own pictures is in use.
std::shared_ptr<Texture> LoadPage(World& world, const Atlas::Page& page) {
    auto& content = world.Get<Content>();
    return content.Cached<Texture>("atlases/" + page.file, [&] {
        auto texture = PartOfPage(content, page, {0, 0, page.width, page.height});
        // The regions are in page coordinates, which are also the texture's, because it covers the
        // page from 0, 0.
        for (const PixelRect& region : page.regions) texture->ExamineOpacity(region);
        // A picture with a page to itself is often one of several alternatives, and is quick to load when it is drawn.
        return page.regions.size() == 1 ? texture : Prefetched(world, texture);
    });
}

std::pair<const Atlas::Page&, Sprite::Layout> FindPicture(Content& content, std::string_view name) {
    const auto atlas = AtlasOf(content, name);
    const Atlas::Picture* picture = atlas ? atlas->Find(name) : nullptr;
    if (!picture) throw Error("there is no picture {}", name);
    return {atlas->PageOf(*picture), picture->layout};
}

/// Reads the picture's own pixels only, and leaves its page unloaded.
std::shared_ptr<Texture> CutOut(Content& content, std::string_view name) {
    auto [page, layout] = FindPicture(content, name);
    auto part = PartOfPage(content, page, PixelRect::From(layout.region));
    // The texture now holds the region alone, so the layout has to start at its corner: a region
    // at 300, 40 moves to 0, 0 and keeps its size. Only this function's copy of the layout
    // changes.
    layout.region.x = layout.region.y = 0;
    return Sprite(std::string(name), std::move(part), layout).ToTexture();
}

Blend ParseBlend(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 2) throw Error("expected a source factor and a destination factor");
    return {BlendFactor(ParseChoice(words[0], enumNames<BlendFactor>)),
            BlendFactor(ParseChoice(words[1], enumNames<BlendFactor>))};
}

// The order of the cases matters. The main texture and the colour are accepted even if the shader
// has no such uniform; any other name without one is an error. A uniform with 0 components takes a
// texture's name, and this is tested before the '#' of a colour.
void ReadProperty(World& world, Material& material, PropertyId id, std::string_view text) {
    const Shader::Uniform* uniform = material.shader()->FindUniform(id);
    if (id == shader_property::mainTexture || (uniform && uniform->components == 0))
        return material.SetTexture(id, LoadTexture(world, text));
    // With a '#', any uniform that is not a texture takes a colour, whatever its number of
    // components.
    if (id == shader_property::color || (uniform && text.starts_with('#')))
        return material.SetColor(id, ParseColor(text));
    if (!uniform) throw Error("{} has no such property", material.shader()->file());

    std::vector<float> numbers = ParseFloats(text);
    // The count must match exactly. For two components "0.5, 2" passes, and the resize pads it
    // with zeros to 0.5, 2, 0, 0.
    if (std::ssize(numbers) != uniform->components) throw Error("expected {} numbers", uniform->components);
    numbers.resize(4);
    material.SetVector(id, {numbers[0], numbers[1], numbers[2], numbers[3]});
}

std::shared_ptr<Material> ReadMaterial(World& world, const XmlNode& node, std::string_view name) {
    if (node.name != "Material") node.Fail("should be <Material>");
    std::shared_ptr<Shader> shader;
    // The shader comes first, because its uniforms decide how the other attributes are read.
    // Without the attribute it is "sprite".
    node.Blame("shader", [&] { shader = LoadShader(world, node.Text("shader", "sprite")); });
    auto material = std::make_shared<Material>(shader, std::string(name));
    material->setBlend(node.Get("blend", ParseBlend, Blend()));
    // Every attribute but these two is a property, so a misspelt name throws instead of being
    // ignored.
    for (const XmlAttribute& attribute : node.attributes) {
        if (attribute.name == "shader" || attribute.name == "blend") continue;
        node.Blame(attribute.name, [&] { ReadProperty(world, *material, attribute.name, attribute.value); });
    }
    return material;
}

}  // namespace

std::shared_ptr<Sprite> LoadSprite(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    return content.Cached<Sprite>(name, [&] {
        // The nested load uses the same name for a texture, which relies on the cache keeping
        // types apart. It lets the sprite share its texture with those who load the file through
        // LoadTexture.
        if (NamesAFile(name)) return Sprite::Create(LoadTexture(world, name));
        const auto [page, layout] = FindPicture(content, name);
        return std::make_shared<Sprite>(std::string(name), LoadPage(world, page), layout);
    });
}

// Decodes no pixels: a file is only looked for, and an atlas picture needs just the index.
bool SpriteExists(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    if (NamesAFile(name)) return content.Exists(name);
    const auto atlas = AtlasOf(content, name);
    return atlas && atlas->Find(name);
}

std::vector<std::string> SpritesOfDrawing(World& world, std::string_view drawing) {
    const auto atlas = AtlasOf(world.Get<Content>(), drawing);
    return atlas ? atlas->NamesOf(drawing) : std::vector<std::string>();
}

std::shared_ptr<Texture> LoadTexture(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    return content.Cached<Texture>(name, [&] {
        // Both kinds are registered with TextureLoads, unlike a page with a single picture in
        // LoadPage.
        return Prefetched(world, NamesAFile(name) ? Texture::FromBytes(content.Read(name), std::string(name))
                                                  : CutOut(content, name));
    });
}

std::shared_ptr<Shader> LoadShader(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    return content.Cached<Shader>(name, [&] { return std::make_shared<Shader>(content, std::string(name)); });
}

std::shared_ptr<Material> LoadMaterial(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    return content.Cached<Material>(
        name, [&] { return ReadMaterial(world, *LoadXml(content, fmt::format("materials/{}.xml", name)), name); });
}

std::shared_ptr<Font> LoadFont(World& world, std::string_view name) {
    auto& content = world.Get<Content>();
    return content.Cached<Font>(name, [&] {
        return std::make_shared<Font>(
            std::vector{content.Locate(fmt::format("fonts/{}.ttf", name)), content.Locate("subsets/fallback.ttf")});
    });
}

}  // namespace quillabo
