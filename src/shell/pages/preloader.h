// The base of pages, views and popups: it loads a list of pictures side by side before its owner shows itself, and
// holds them until it is destroyed.
//
//     <preLoadTextures path="comm/openBook.png" type="Texture2D"/>
//     <preLoadTextures path="common/hand" folder="Resources"/>
#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class RawImage;
class Sprite;
class SpriteRenderer;
class Texture;

/// Pictures by the path of their entry. A packed picture that is missing has an empty entry; a missing file has none.
struct LoadedPictures {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loadedSprite;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> loadedTexture2D;
};

class Preloader : public Component, public LoadedPictures {
public:
    enum class AssetPath { StreamingAssets, Resources };
    /// `Sprites` is all layers and variants of a packed drawing; each is stored under its own name.
    enum class AssetType { Sprite, Texture2D, Sprites };
    enum class Wrap { Clamp, Repeat };

    struct Asset {
        static void Describe(Description& d);

        /// A file below the streaming-assets folder, or the name of a packed picture.
        std::string path;
        AssetPath folder = AssetPath::StreamingAssets;
        AssetType type = AssetType::Sprite;
        /// For pages: keep it for the whole run.
        bool cache = false;
        // These three are for files.
        Vec2 pivot{0.5f};
        bool readable = false;
        Wrap warpMode = Wrap::Clamp;
    };

    using OnTexture = std::function<void(std::shared_ptr<Texture>)>;

    static void Describe(Description& d);

    std::vector<Asset> preLoadTextures;

    /// Ends in `PreLoadComplete`: at once if the list is empty. To be called once.
    virtual void StartPreLoad();

    // One file of the streaming-assets folder, which is not kept in the maps. If it cannot be read the target is left
    // empty and the callback gets null.
    Routine LoadTexture(std::string url, OnTexture callBack = {});
    Routine LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, OnTexture callBack = {});
    Routine LoadSpriteAndReplace(std::string url, Ref<Image> sr, OnTexture callBack = {});
    Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, OnTexture callBack = {});

    Routine DelayCallBack(float delay, std::function<void()> callBack);

protected:
    virtual void PreLoadComplete() = 0;
    /// Where an entry's pictures go.
    virtual LoadedPictures& StoreFor(const Asset&) { return *this; }

private:
    Routine CompleteWhenDecoded();
    Routine LoadAsset(Asset asset);
    void TakePacked(const Asset& asset, LoadedPictures& store);
    Routine TakeFile(Asset asset, LoadedPictures& store);

    size_t m_loadIndex = 0, m_loadTotal = 0;
};

}  // namespace quillabo
