/*
 * Parses an atlas description into named regions, turning y from counting down to counting up on
 * the way. ReadFrame rejects a faulty frame by throwing, and the loop over the frames turns that
 * into a warning.
 */
#include "core/resources/atlas_description.h"

#include "engine/assets/xml.h"
#include "engine/base/log.h"

namespace quillabo {
namespace {

AtlasFrame ReadFrame(const XmlNode& node, Vec2 pictureSize) {
    std::string name = node.Text("name");
    std::ranges::replace(name, '/', '_');

    float width = node.Float("width"), height = node.Float("height");
    // In a picture 256 high, a frame with y 0 and height 64 starts at 256 - 64 - 0 = 192 from the
    // bottom.
    Rect region{node.Float("x"), pictureSize.y - height - node.Float("y"), width, height};
    Rect picture = Rect::Between({0, 0}, pictureSize);
    if (width <= 0 || height <= 0) node.Fail("is empty");
    if (!picture.Contains(region.min()) || !picture.Contains(region.max())) node.Fail("reaches out of the picture");
    return {std::move(name), region};
}

}  // namespace

std::vector<AtlasFrame> ReadAtlasDescription(std::string_view xml, Vec2 pictureSize, std::string_view source,
                                             const Log& log) {
    // Outside the try below, so a fault in the text or its root reaches the caller.
    XmlNode root = ParseXml(xml, source);
    if (root.name != "TextureAtlas") root.Fail("should be <TextureAtlas>");

    std::vector<AtlasFrame> frames;
    for (const XmlNode& node : root.children) {
        try {
            frames.push_back(ReadFrame(node, pictureSize));
        } catch (const XmlError& error) {
            log.Warning("{}, and is skipped", error.what());
        }
    }
    return frames;
}

}  // namespace quillabo
