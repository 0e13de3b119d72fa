// Loads pictures and atlases in the background, a few at a time, and shares them until the scene changes.
#pragma once

#include <map>
#include <set>

#include "core/resources/streaming_request.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

namespace quillabo {

class ResManager final : public Singleton<ResManager> {
public:
    enum class AssetType { Sprite, Texture2D, Sprites };
    enum class AssetPath { StreamingAssets, Resources };

    /// One request, and its result.
    struct Asset {
        /// A path below the streaming-assets folder, with extension; or the name of a packed picture.
        std::string url;
        AssetType type = AssetType::Sprite;
        AssetPath path = AssetPath::StreamingAssets;
        /// Whoever holds the entry keeps its pictures across a scene change.
        bool cached = false;
        bool textureReadonly = true;
        /// For the type Texture2D; a sprite is always clamped.
        TextureWrap warpMode = TextureWrap::Clamp;

        std::shared_ptr<Texture> texture;
        std::shared_ptr<Sprite> sprite;
        std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;

        std::string_view pathName() const { return EnumName(path); }
        void Dispose(World& world) { Instance(world).DisposeAsset(*this); }
    };
    using AssetPtr = std::shared_ptr<Asset>;
    using Group = std::vector<Asset>;
    using OnLoaded = std::function<void(const AssetPtr&)>;

    static constexpr std::string_view streamingAssetPath = PathUtil::streamingAssetPath;
    static void Describe(Description& d);
    static bool IsInited(World& world) { return bool(Current<ResManager>(world)); }
    static std::string ReverseBytes(std::string_view bytes) { return {bytes.rbegin(), bytes.rend()}; }

    bool disposeAssetsOnSceneLoad = true;
    /// A file may be stored back to front under its name plus ".txt". This tries that variant first.
    bool priorityLoadEncrypted = true;
    int maxLoadingCount = 5;
    /// Logs missing files. Damaged ones are always warned of.
    bool debug = true;

    /// Calls back with the table's entry, at once if it is there; never on failure. The loader outlives its callers,
    /// so callbacks should hold Refs and not `this`.
    void LoadAsset(Asset asset, OnLoaded onLoaded = {});
    void LoadGroup(Group assetGroup, std::function<void(const Group&)> onLoaded,
                   std::function<void(const Group&, float fraction)> onProgress = {});
    AssetPtr GetAsset(std::string_view url, AssetPath path = AssetPath::StreamingAssets) const;

    void DisposeAsset(std::string_view url, AssetPath path = AssetPath::StreamingAssets);
    void DisposeAsset(Asset& asset);
    /// Abandons every load and empties the table. Cached entries keep their pictures unless `containCache`.
    void DisposeAll(bool containCache);

private:
    struct Fetched {
        std::string url, bytes;
        bool reversed = false;
    };

    void OnCreated() override;

    Routine Load(AssetPtr asset, OnLoaded onLoaded);
    Routine AwaitEntry(std::string key, OnLoaded onLoaded);
    Routine LoadAtlas(AssetPtr asset, std::string description, OnLoaded onLoaded);
    Routine Fetch(std::string url, std::optional<Fetched>& result);
    bool TakePacked(Asset& asset) const;
    bool TakePicture(Asset& asset, Fetched fetched) const;
    std::shared_ptr<Texture> Decode(Fetched fetched, TextureOptions options) const;
    void Publish(const AssetPtr& asset, const OnLoaded& onLoaded);

    std::map<std::string, AssetPtr> m_LoadedKV;
    std::set<std::string> m_LoadingAssets;
    int m_CurrentCount = 0;
};

}  // namespace quillabo
