/*
 * Answers requests for pictures and atlases from one table, and fills that table through routines.
 * LoadAsset calls back at once for an entry in m_LoadedKV, waits along with a load that already
 * runs under the same key, or starts Load. Load takes one of the maxLoadingCount slots, fetches
 * the data, gives the slot back, and then builds the textures and sprites. Whatever succeeds ends
 * in Publish, which stores the entry and tells the caller; a failed fetch or decode just ends the
 * routine without one. Unloading a scene empties all of this through DisposeAll.
 */
#include "core/resources/res_manager.h"

#include "core/resources/atlas_description.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

// The type is not part of the key, so requests for one url and path share an entry even if they
// ask for different types.
std::string KeyOf(std::string_view url, ResManager::AssetPath path) {
    return fmt::format("{}{}", EnumName(path), url);
}

std::string KeyOf(const ResManager::Asset& asset) {
    return KeyOf(asset.url, asset.path);
}

}  // namespace

QUILLABO_COMPONENT(ResManager);

void ResManager::Describe(Description& d) {
    d.Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad);
    d.Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted);
    d.Field("maxLoadingCount", &ResManager::maxLoadingCount);
    d.Field("debug", &ResManager::debug);
}

void ResManager::OnCreated() {
    // Between the scenes, so that what the new one asks for while it wakes is not abandoned with the old one's loads.
    world().Get<Scenes>().onUnloaded.Add(this, [this] {
        // The flag is read when the scene unloads and not when the handler is added, so it can be
        // switched at any time before.
        if (disposeAssetsOnSceneLoad) DisposeAll(false);
    });
}

void ResManager::LoadAsset(Asset asset, OnLoaded onLoaded) {
    if (AssetPtr entry = GetAsset(asset.url, asset.path)) {
        if (onLoaded) onLoaded(entry);
    } else if (m_LoadingAssets.contains(KeyOf(asset))) {
        // The key is built from the asset here because the request itself is dropped: the caller
        // gets the entry of the load that is already running.
        Run(AwaitEntry(KeyOf(asset), std::move(onLoaded)));
    } else {
        Run(Load(std::make_shared<Asset>(std::move(asset)), std::move(onLoaded)));
    }
}

void ResManager::LoadGroup(Group assetGroup, std::function<void(const Group&)> onLoaded,
                           std::function<void(const Group&, float)> onProgress) {
    // The loop below has no turns for an empty group, so its callback has to come from here.
    if (assetGroup.empty() && onLoaded) onLoaded(assetGroup);
    auto group = std::make_shared<Group>(std::move(assetGroup));
    auto done = std::make_shared<size_t>(0);
    for (size_t i = 0; i < group->size(); ++i) {
        // Entries are written back by their index, so the group keeps the order of the request
        // whatever order the loads end in. The counter and the group are shared by the callbacks,
        // which outlive this call. With four assets, the second to arrive reports 2 / 4 = 0.5, and
        // the fourth reports 1 and then calls onLoaded. A member that fails is not counted.
        LoadAsset((*group)[i], [=](const AssetPtr& entry) {
            (*group)[i] = *entry;
            size_t count = ++*done;
            if (onProgress) onProgress(*group, static_cast<float>(count) / static_cast<float>(group->size()));
            if (onLoaded && count == group->size()) onLoaded(*group);
        });
    }
}

ResManager::AssetPtr ResManager::GetAsset(std::string_view url, AssetPath path) const {
    auto found = m_LoadedKV.find(KeyOf(url, path));
    return found == m_LoadedKV.end() ? nullptr : found->second;
}

// ---- Loading

Routine ResManager::AwaitEntry(std::string key, OnLoaded onLoaded) {
    co_await Until([&] { return m_LoadedKV.contains(key); });
    // The callback gets its own copy of the pointer, so the entry survives even if the callback
    // disposes of it in the table.
    if (onLoaded) onLoaded(AssetPtr(m_LoadedKV[key]));
}

Routine ResManager::Load(AssetPtr asset, OnLoaded onLoaded) {
    // With the limit at 5, a sixth load waits here until the count is down to 4. Nothing suspends
    // between this test and the increment, so two waiting loads cannot take the same slot.
    co_await Until([this] { return m_CurrentCount < maxLoadingCount; });
    ++m_CurrentCount;
    m_LoadingAssets.insert(KeyOf(*asset));

    bool packed = asset->path == AssetPath::Resources, atlas = asset->type == AssetType::Sprites;
    std::optional<Fetched> fetched;
    if (!packed) {
        co_await Fetch(asset->url, fetched);
    } else if (!atlas) {
        co_await NextFrame();
    }

    // Before anything that may throw, so that no slot is lost.
    m_LoadingAssets.erase(KeyOf(*asset));
    --m_CurrentCount;

    if (packed) {
        if (TakePacked(*asset)) Publish(asset, onLoaded);
    } else if (fetched && !atlas) {
        if (TakePicture(*asset, std::move(*fetched))) Publish(asset, onLoaded);
    } else if (fetched && asset->url.find(".xml") != std::string::npos) {
        co_await LoadAtlas(asset, std::move(fetched->bytes), onLoaded);
    }
}

Routine ResManager::Fetch(std::string url, std::optional<Fetched>& result) {
    std::string error;
    // Both variants are tried, and the flag only sets which goes first. If it is true,
    // "comm/openBook.png" is looked for as "comm/openBook.png.txt" and then under its plain name.
    // The result carries the plain url either way, and only the error of the second attempt is
    // logged.
    for (bool reversed : {priorityLoadEncrypted, !priorityLoadEncrypted}) {
        StreamingRequest request(world(), reversed ? url + ".txt" : url);
        co_await request;
        if (request.error.empty()) {
            result = {url, std::move(request.bytes), reversed};
            co_return;
        }
        error = request.error;
    }
    if (debug) world().log().Write(LogKind::Info, error);
}

Routine ResManager::LoadAtlas(AssetPtr asset, std::string description, OnLoaded onLoaded) {
    std::optional<Fetched> picture;
    // The picture lies beside its description: "a/b.xml" leads to "a/b.png".
    co_await Fetch(asset->url.substr(0, asset->url.rfind(".xml")) + ".png", picture);
    if (picture) asset->texture = Decode(std::move(*picture), {.readable = !asset->textureReadonly});
    if (!asset->texture) co_return;

    try {
        for (const auto& frame : ReadAtlasDescription(description, asset->texture->size(), asset->url, world().log())) {
            // All frames share the one texture. If a name occurs twice, the later frame replaces
            // the earlier one.
            auto& sprite = asset->sprites[frame.name] = Sprite::Create(asset->texture, frame.region);
            sprite->setName(frame.name);
        }
    } catch (const Error& error) {
        world().log().Write(LogKind::Warning, error.what());
        // Leaving before Publish keeps a half-filled atlas out of the table.
        co_return;
    }
    Publish(asset, onLoaded);
}

// Turns a decoding error into a warning and null, so callers need only test the pointer.
std::shared_ptr<Texture> ResManager::Decode(Fetched fetched, TextureOptions options) const {
    try {
        std::string bytes = fetched.reversed ? ReverseBytes(fetched.bytes) : std::move(fetched.bytes);
        return DecodeStreamed(world(), std::move(bytes), fetched.url, options);
    } catch (const Error& error) {
        world().log().Write(LogKind::Warning, error.what());
        return nullptr;
    }
}

bool ResManager::TakePicture(Asset& asset, Fetched fetched) const {
    bool asSprite = asset.type == AssetType::Sprite;
    TextureWrap wrap = asSprite ? TextureWrap::Clamp : asset.warpMode;
    asset.texture = Decode(std::move(fetched), {.readable = !asset.textureReadonly, .wrap = wrap});
    if (asset.texture && asSprite) asset.sprite = Sprite::Create(asset.texture);
    return asset.texture != nullptr;
}

bool ResManager::TakePacked(Asset& asset) const {
    bool exists = SpriteExists(world(), asset.url);
    switch (asset.type) {
        case AssetType::Sprite:
            // The texture is taken from the sprite, so that both belong to the same picture.
            if (exists) asset.sprite = LoadSprite(world(), asset.url);
            if (exists) asset.texture = asset.sprite->texture();
            return exists;
        case AssetType::Texture2D:
            if (exists) asset.texture = LoadTexture(world(), asset.url);
            return true;
        case AssetType::Sprites:
            for (const std::string& name : SpritesOfDrawing(world(), asset.url))
                asset.sprites[name] = LoadSprite(world(), name);
            if (asset.sprites.empty() && debug) world().log().Info("ResManager>>>>> Load error :{}", asset.url);
            return !asset.sprites.empty();
    }
    return false;
}

void ResManager::Publish(const AssetPtr& asset, const OnLoaded& onLoaded) {
    // The entry is stored before the callback runs, so the callback can already find it with
    // GetAsset.
    m_LoadedKV[KeyOf(*asset)] = asset;
    if (onLoaded) onLoaded(asset);
}

// ---- Releasing. A picture that is still on show lasts until its renderer lets go of it.

void ResManager::DisposeAsset(std::string_view url, AssetPath path) {
    // The local pointer keeps the entry alive while the call erases it from the table.
    if (AssetPtr entry = GetAsset(url, path)) DisposeAsset(*entry);
}

void ResManager::DisposeAsset(Asset& asset) {
    asset.sprite = nullptr;
    asset.sprites.clear();
    asset.texture = nullptr;
    // Erasing comes last, because the table may hold the last pointer to this very asset. For a
    // copy, such as one from LoadGroup, the entry of the same key goes too.
    m_LoadedKV.erase(KeyOf(asset));
}

void ResManager::DisposeAll(bool containCache) {
    // A stopped Load does not reach the lines that give back its slot and key, so both are reset
    // by hand.
    StopAllRoutines();
    m_CurrentCount = 0;
    m_LoadingAssets.clear();
    // The table is moved out first, since DisposeAsset erases from m_LoadedKV and would otherwise
    // disturb the loop. Cached entries leave the table as well, but whoever holds them still has
    // their pictures.
    for (const auto& [key, entry] : std::exchange(m_LoadedKV, {}))
        if (containCache || !entry->cached) DisposeAsset(*entry);
}

}  // namespace quillabo
