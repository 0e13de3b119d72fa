/*
 * Turns the parsed index into the pages and pictures that lookups read. Each page node is read
 * whole before it joins the list, and each picture refers to its page by position there. A picture
 * that is off its page or has no size stops the loading through the node's `Fail`.
 */
#include "engine/render/atlas.h"

#include "engine/assets/xml.h"

namespace quillabo {
namespace {

// The index counts y downwards, as the drawings do.
Sprite::Layout ReadLayout(const XmlNode& node, const Atlas::Page& page) {
    const Vec2 size(node.Int("width"), node.Int("height"));
    // On a page 1024 high, a picture at y 100 that is 50 high gets its bottom edge at 1024 - 100 -
    // 50 = 874.
    const Rect region{node.Float("x"), static_cast<float>(page.height) - node.Float("y") - size.y, size.x, size.y};
    const PixelRect pixels = PixelRect::From(region);
    if (pixels.empty() || pixels.Intersection({0, 0, page.width, page.height}) != pixels)
        node.Fail("is not on its page");

    const float scale = node.Float("scale", 1);
    const Vec4 box = node.Get("box", ParseVec4);
    if (scale <= 0 || box.z <= 0 || box.w <= 0) node.Fail("has no size");
    // With a pivot 30 below the top of a picture 50 high, the bottom edge lies at -20 and the top
    // at 30, both then divided by the scale.
    const Vec2 corner = Vec2(-node.Float("pivotX"), node.Float("pivotY") - size.y) / scale;
    const Vec4 border = node.Get("border", ParseVec4, Vec4(0));
    return {.region = region,
            .trimmed = Rect::Between(corner, corner + size / scale),
            .box = {box.x, -box.y - box.w, box.z, box.w},
            .border = {border.x, border.y, border.z, border.w}};
}

}  // namespace

Atlas::Atlas(const XmlNode& index) {
    for (const XmlNode& pageNode : index.children) {
        Page page{pageNode.Text("file"), pageNode.Int("width"), pageNode.Int("height")};
        for (const XmlNode& node : pageNode.children) {
            // The page is appended only after this loop, so the present count is the index that it
            // will get.
            const Picture picture{pages.size(), ReadLayout(node, page)};
            pictures.emplace(node.Text("name"), picture);
            page.regions.push_back(PixelRect::From(picture.layout.region));
        }
        pages.push_back(std::move(page));
    }
}

std::vector<std::string> Atlas::NamesOf(std::string_view drawing) const {
    std::vector<std::string> names;
    // "tree@2#1" is cut to "tree"; a name with neither mark is compared whole.
    for (const auto& [name, picture] : pictures)
        if (std::string_view(name).substr(0, name.find_first_of("@#")) == drawing) names.push_back(name);
    return names;
}

const Atlas::Picture* Atlas::Find(std::string_view name) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

}  // namespace quillabo
