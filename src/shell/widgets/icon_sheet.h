// Where a bar's icons come from: numbered pictures of one sheet in the pages' sprite cache.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace quillabo {

class Image;
class Sprite;

using SpriteCache = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

struct IconSheet {
    std::string atlasName, spriteNamePrefix;
    /// The child of each icon that shows the picture.
    std::string displayIconName = "Icon";

    /// "<atlasName>/<spriteNamePrefix><number>", or that layer of the drawing, counting from 1; null if the cache lacks
    /// it.
    std::shared_ptr<Sprite> Picture(const SpriteCache& cache, int number) const;
    static void ShowAtNativeSize(Ref<Image> image, std::shared_ptr<Sprite> picture);
};

}  // namespace quillabo
