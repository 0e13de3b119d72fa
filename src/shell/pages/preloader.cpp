/*
 * Loads the listed pictures side by side and calls PreLoadComplete once the last is dealt with and
 * the world's texture decoding is idle. StartPreLoad runs one LoadAsset per entry; each takes its
 * picture from the packed ones or from a file into the maps that StoreFor picks, then counts
 * itself in m_loadIndex. LoadTexture and the LoadSpriteAndReplace overloads stand apart: they
 * fetch one file and touch neither maps nor count.
 */
#include "shell/pages/preloader.h"

#include "core/resources/streaming_request.h"
#include "core/util/util.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_loads.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float settleTime = 0.1f;

// The key alone counts, so a packed picture stored as null is not looked up again, while a file
// that failed has no key and is tried anew. A `Sprites` entry is looked for among the textures,
// where TakePacked puts one under the drawing's path.
bool Holds(const LoadedPictures& store, const Preloader::Asset& asset) {
    return asset.type == Preloader::AssetType::Sprite ? store.loadedSprite.contains(asset.path)
                                                      : store.loadedTexture2D.contains(asset.path);
}

std::shared_ptr<Sprite> WholeSprite(std::shared_ptr<Texture> texture) {
    return texture ? Sprite::Create(std::move(texture)) : nullptr;
}

/// Shows a picture, or the lack of one, before the caller hears of it.
Preloader::OnTexture Then(Preloader::OnTexture show, Preloader::OnTexture callBack) {
    // Captures copies, since the load may end long after this call has returned.
    return [=](const std::shared_ptr<Texture>& texture) {
        show(texture);
        if (callBack) callBack(texture);
    };
}

}  // namespace

void Preloader::Asset::Describe(Description& d) {
    d.Field("path", &Asset::path);
    d.Field("folder", &Asset::folder);
    d.Field("type", &Asset::type);
    d.Field("cache", &Asset::cache);
    d.Field("pivot", &Asset::pivot);
    d.Field("readable", &Asset::readable);
    d.Field("warpMode", &Asset::warpMode);
}

void Preloader::Describe(Description& d) {
    d.Field("preLoadTextures", &Preloader::preLoadTextures);
}

void Preloader::StartPreLoad() {
    // With no entries there is no LoadAsset to bring about the end, so only the wait for decoding
    // is left.
    if (preLoadTextures.empty()) return void(Run(CompleteWhenDecoded()));
    // Set before the first Run, because LoadAsset compares its count with it.
    m_loadTotal = preLoadTextures.size();
    for (const Asset& asset : preLoadTextures) Run(LoadAsset(asset));
}

Routine Preloader::LoadAsset(Asset asset) {
    LoadedPictures& store = StoreFor(asset);
    if (!Holds(store, asset)) {
        if (asset.folder == AssetPath::Resources) {
            TakePacked(asset, store);
        } else {
            co_await TakeFile(asset, store);
        }
    }
    // Entries already held and files that failed count as well, or the end would not be reached.
    // With three entries the first two to finish stop here at 1 and 2; the third makes 3 and goes
    // on.
    if (++m_loadIndex < m_loadTotal) co_return;
    co_await Seconds(settleTime);
    co_await CompleteWhenDecoded();
}

Routine Preloader::CompleteWhenDecoded() {
    co_await Until([this] { return !world().Get<TextureLoads>().busy(); });
    PreLoadComplete();
}

// Packed pictures are known at once; their pages decode in the background.
void Preloader::TakePacked(const Asset& asset, LoadedPictures& store) {
    switch (asset.type) {
        case AssetType::Sprite:
            store.loadedSprite[asset.path] =
                SpriteExists(world(), asset.path) ? LoadSprite(world(), asset.path) : nullptr;
            break;
        case AssetType::Texture2D:
            // Qualified because the member LoadTexture hides the free function of that name.
            store.loadedTexture2D[asset.path] =
                SpriteExists(world(), asset.path) ? quillabo::LoadTexture(world(), asset.path) : nullptr;
            break;
        case AssetType::Sprites:
            for (const std::string& name : SpritesOfDrawing(world(), asset.path)) {
                auto sprite = store.loadedSprite[name] = LoadSprite(world(), name);
                // The first layer's texture is kept for the drawing's path; later layers leave it
                // as it is.
                store.loadedTexture2D.try_emplace(asset.path, sprite->texture());
            }
            break;
    }
}

Routine Preloader::TakeFile(Asset asset, LoadedPictures& store) {
    if (asset.type == AssetType::Sprites) co_return;
    StreamingRequest request(world(), asset.path);
    co_await request;
    const auto wrap = asset.warpMode == Wrap::Repeat ? TextureWrap::Repeat : TextureWrap::Clamp;
    auto texture = request.TakeTexture({.readable = asset.readable, .wrap = wrap});
    if (!texture) co_return world().log().Info("{}", request.error);

    store.loadedTexture2D[asset.path] = texture;
    if (asset.type == AssetType::Sprite) store.loadedSprite[asset.path] = Sprite::Create(texture, asset.pivot);
}

Routine Preloader::LoadTexture(std::string url, OnTexture callBack) {
    StreamingRequest request(world(), url);
    co_await request;
    auto texture = request.TakeTexture();
    if (texture) texture->setName(url);
    if (callBack) callBack(texture);
}

Routine Preloader::LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, OnTexture callBack) {
    auto show = [sr](const auto& texture) {
        // The target may have been destroyed while the file was loading.
        if (sr) sr->setSprite(WholeSprite(texture));
    };
    return LoadTexture(std::move(url), Then(show, std::move(callBack)));
}

Routine Preloader::LoadSpriteAndReplace(std::string url, Ref<Image> sr, OnTexture callBack) {
    auto show = [sr](const auto& texture) {
        if (!sr) return;
        sr->setSprite(WholeSprite(texture));
        // Without a texture the image keeps the size it had.
        if (texture) sr->SetNativeSize();
    };
    return LoadTexture(std::move(url), Then(show, std::move(callBack)));
}

Routine Preloader::LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, OnTexture callBack) {
    auto show = [sr](const auto& texture) {
        if (sr) sr->setTexture(texture);
    };
    return LoadTexture(std::move(url), Then(show, std::move(callBack)));
}

Routine Preloader::DelayCallBack(float delay, std::function<void()> callBack) {
    return Util::DelayCall(delay, std::move(callBack));
}

}  // namespace quillabo
