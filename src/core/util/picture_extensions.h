// Readable copies of pictures, which belong to the caller.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace quillabo::inline GameUtils {

namespace SpriteExtensions {

inline std::shared_ptr<Texture> ToTexture2D(const Sprite& sprite) {
    return std::make_shared<Texture>(sprite.ToTexture()->ReadPixels());
}

}  // namespace SpriteExtensions

namespace Texture2DExtensions {

inline std::shared_ptr<Texture> ToTexture2D(World& world, RenderTexture& renderTexture) {
    return std::make_shared<Texture>(renderTexture.ReadBack(world.Get<Graphics>()));
}

}  // namespace Texture2DExtensions
}  // namespace quillabo::inline GameUtils
