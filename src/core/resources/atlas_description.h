// The frames of a streamed atlas:
//
//     <TextureAtlas> <SubTexture name="star" x="0" y="0" width="64" height="64"/> </TextureAtlas>
//
// in pixels of the picture beside it, with y counting from the top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

class Log;

struct AtlasFrame {
    /// With "_" in place of every "/".
    std::string name;
    /// Counts from the bottom left, and lies within the picture.
    Rect region;
};

/// A faulty frame is reported and skipped. Throws if the text as a whole is no atlas description.
std::vector<AtlasFrame> ReadAtlasDescription(std::string_view xml, Vec2 pictureSize, std::string_view source,
                                             const Log& log);

}  // namespace quillabo
