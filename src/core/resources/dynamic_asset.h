// Shows a streamed picture, or one frame of a streamed atlas, on its object's image or sprite renderer, or puts it
// into a material. An image is transparent until the picture is there.
#pragma once

#include "core/resources/res_manager.h"
#include "engine/render/render_assets.h"

namespace quillabo {

class Image;

class DynamicAsset : public Component {
public:
    static void Describe(Description& d);
    /// Loads the pictures of all of them as one group, and then shows them together.
    static void Init(World& world, std::vector<Ref<DynamicAsset>> dynamicAssets, std::function<void()> onInited,
                     std::function<void(float fraction)> onProgress = {});
    /// A url with ".xml" in it names an atlas.
    static ResManager::Asset CreateAsset(std::string url);
    static const std::shared_ptr<Sprite>& transparentSprite(World& world);

    bool autoLoad = false;
    bool textureReadonly = true;
    /// Keeps the picture across scene changes, and from `autoDisposeAsset`.
    bool cacheAsset = false;
    /// Releases the picture with the component.
    bool autoDisposeAsset = false;
    /// Raised whenever a load has been shown.
    Event<> onInited;

    /// Puts the picture into the property `nameId` of `material`, and shows no sprite.
    bool replaceMatTexture = false;
    std::shared_ptr<Material> material;
    std::string nameId = "_MainTex";
    /// Gives the material `prevTex` back when disabled or emptied.
    bool restoreOnDisable = false;
    std::shared_ptr<Texture> prevTex;

    const std::string& url() const { return _url; }
    void setUrl(std::string url);
    const std::string& frameName() const { return _frameName; }
    void setFrameName(std::string frameName);
    const ResManager::AssetPtr& asset() const { return _asset; }

    virtual void LoadSprite();
    virtual void ShowSprite();
    virtual void RemoveSprite(bool dispose);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { RestoreMaterial(); }
    void OnDestroy() override;

private:
    void Take(ResManager::AssetPtr entry);
    void Show(std::shared_ptr<Sprite> sprite);
    void RestoreMaterial();

    std::string _url, _frameName;
    Ref<Image> m_Image;
    ResManager::AssetPtr _asset;
};

}  // namespace quillabo
