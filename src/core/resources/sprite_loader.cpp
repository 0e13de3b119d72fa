/*
 * Loads a single picture as a texture or a sprite and passes it to a callback or straight to a
 * renderer. The overloads build on each other: ShowOn awaits the sprite version, which for a
 * streamed file awaits the texture version and wraps its result.
 */
#include "core/resources/sprite_loader.h"

#include "core/resources/streaming_request.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace quillabo::SpriteLoader {
namespace {

using SpritePtr = std::shared_ptr<Sprite>;

/// `Output` is whatever has `setSprite`.
template <class Output>
Routine ShowOn(World& world, ResourceType type, std::string url, Ref<Output> output, std::function<void()> callBack) {
    // The parameter type of the lambda selects the sprite overload. The output is tested after the
    // load, as it may have been destroyed meanwhile or never have existed.
    co_await LoadTexture(world, type, std::move(url), [output](SpritePtr sprite) {
        if (sprite && output) output->setSprite(std::move(sprite));
    });
    if (callBack) callBack();
}

}  // namespace

SpritePtr LoadSprite(World& world, std::string_view url) {
    // The qualified name reaches the engine's function; unqualified, this function would call
    // itself.
    return SpriteExists(world, url) ? quillabo::LoadSprite(world, url) : nullptr;
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Object> gameObject, std::function<void()> callBack) {
    // The object must exist at the call, but it may lack a sprite renderer: then nothing is shown
    // and callBack still runs.
    return ShowOn(gameObject->world(), type, std::move(url), gameObject->Get<SpriteRenderer>(), std::move(callBack));
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, std::function<void()> callBack) {
    return ShowOn(image->world(), type, std::move(url), image, std::move(callBack));
}

Routine LoadTexture(World& world, ResourceType type, std::string url, std::function<void(SpritePtr)> callBack) {
    SpritePtr sprite;
    if (type == ResourceType::Resources) {
        sprite = SpriteLoader::LoadSprite(world, url);
    } else {
        // Capturing by reference works because this routine stays suspended, with its locals,
        // until the inner one ends. Without a texture the lambda is not called and the sprite
        // stays null.
        co_await LoadTexture(world, type, url, [&](std::shared_ptr<Texture> t) { sprite = Sprite::Create(t); });
    }
    if (callBack) callBack(std::move(sprite));
}

Routine LoadTexture(World& world, ResourceType type, std::string url,
                    std::function<void(std::shared_ptr<Texture>)> callBack) {
    std::shared_ptr<Texture> texture;
    if (type == ResourceType::StreamingAssets) {
        StreamingRequest request(world, url);
        co_await request;
        texture = request.TakeTexture();
        // TakeTexture has to come first, since it adds decoding failures to the error that is
        // logged here.
        if (!texture) world.log().Write(LogKind::Warning, request.error);
    } else if (SpriteExists(world, url)) {
        texture = quillabo::LoadTexture(world, url);
    }
    if (texture && callBack) callBack(std::move(texture));
}

}  // namespace quillabo::SpriteLoader
