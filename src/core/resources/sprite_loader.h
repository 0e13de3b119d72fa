// Loads one picture and hands it over, keeping nothing. The caller runs or awaits the routines, so they end with it.
// A streamed picture that is missing or damaged is warned of, and then treated like a missing packed one.
#pragma once

#include "engine/routine/routine.h"

namespace quillabo {

class Image;
class Sprite;
class Texture;

namespace SpriteLoader {

enum class ResourceType { Resources, StreamingAssets };

/// The packed picture of that name, or null.
std::shared_ptr<Sprite> LoadSprite(World& world, std::string_view url);

// These show the picture, if there is one, on the object's sprite renderer or on the image, and call back either way.
Routine LoadTexture(ResourceType type, std::string url, Ref<Object> gameObject, std::function<void()> callBack = {});
Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, std::function<void()> callBack = {});

/// Calls back with null if there is no picture.
Routine LoadTexture(World& world, ResourceType type, std::string url,
                    std::function<void(std::shared_ptr<Sprite>)> callBack);
/// Calls back only if there is one.
Routine LoadTexture(World& world, ResourceType type, std::string url,
                    std::function<void(std::shared_ptr<Texture>)> callBack);

}  // namespace SpriteLoader
}  // namespace quillabo
