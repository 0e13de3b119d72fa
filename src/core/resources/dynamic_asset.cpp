/*
 * Loads a picture by url through ResManager and shows it on an Image, a SpriteRenderer or a
 * material. LoadSprite sends the request, Take stores the answer in _asset, and ShowSprite picks
 * what to display from it. A new frame name needs no new load, since it is looked up in the asset
 * already held. RemoveSprite undoes the display, and gives up the asset only when asked to
 * dispose.
 */
#include "core/resources/dynamic_asset.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo {

QUILLABO_COMPONENT(DynamicAsset);

void DynamicAsset::Describe(Description& d) {
    d.Field("autoLoad", &DynamicAsset::autoLoad);
    d.Field("url", &DynamicAsset::_url);
    d.Field("frameName", &DynamicAsset::_frameName);
    d.Field("replaceMatTexture", &DynamicAsset::replaceMatTexture);
    d.Field("material", &DynamicAsset::material);
    d.Field("nameId", &DynamicAsset::nameId);
    d.Field("restoreOnDisable", &DynamicAsset::restoreOnDisable);
    d.Field("prevTex", &DynamicAsset::prevTex);
    d.Field("textureReadonly", &DynamicAsset::textureReadonly);
    d.Field("onInited", &DynamicAsset::onInited);
    d.Field("cacheAsset", &DynamicAsset::cacheAsset);
    d.Field("autoDisposeAsset", &DynamicAsset::autoDisposeAsset);
}

// Loads the urls of many components as one group, each url once, and then lets each component load
// its own. The references must be valid at the call.
void DynamicAsset::Init(World& world, std::vector<Ref<DynamicAsset>> dynamicAssets, std::function<void()> onInited,
                        std::function<void(float)> onProgress) {
    ResManager::Group group;
    for (const auto& each : dynamicAssets)
        if (!each->_url.empty() && std::ranges::count(group, each->_url, &ResManager::Asset::url) == 0)
            group.push_back(CreateAsset(each->_url));

    auto showAll = [=](const ResManager::Group&) {
        // A component may have been destroyed while the group was loading.
        for (const auto& each : dynamicAssets)
            if (each) each->LoadSprite();
        if (onInited) onInited();
    };
    ResManager::Instance(world).LoadGroup(std::move(group), showAll, [=](const ResManager::Group&, float fraction) {
        if (onProgress) onProgress(fraction);
    });
}

ResManager::Asset DynamicAsset::CreateAsset(std::string url) {
    // The search starts at the second character, so the extension needs something before it. It
    // may stand anywhere after that: atlas.xml?v=2 is an atlas too.
    bool atlas = url.find(".xml", 1) != std::string::npos;
    return {.url = std::move(url), .type = atlas ? ResManager::AssetType::Sprites : ResManager::AssetType::Sprite};
}

// Kept with the world and shared, so it can be returned by reference.
const std::shared_ptr<Sprite>& DynamicAsset::transparentSprite(World& world) {
    struct Placeholder {
        std::shared_ptr<Sprite> sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(2, 2, {255, 255, 255, 0})));
    };
    return world.Get<Placeholder>().sprite;
}

void DynamicAsset::Awake() {
    m_Image = Get<Image>();
    // Hides the image until its picture arrives, but leaves a sprite set beforehand alone.
    if (m_Image && !m_Image->sprite()) m_Image->setSprite(transparentSprite(world()));
}

void DynamicAsset::Start() {
    if (autoLoad) LoadSprite();
}

void DynamicAsset::OnDestroy() {
    if (autoDisposeAsset && !cacheAsset) RemoveSprite(true);
}

void DynamicAsset::setUrl(std::string url) {
    if (url == _url) return;
    _url = std::move(url);
    LoadSprite();
}

// Before the asset has arrived this only records the name, and Take shows the frame later. An
// empty name clears the display but keeps the asset.
void DynamicAsset::setFrameName(std::string frameName) {
    if (frameName == _frameName) return;
    _frameName = std::move(frameName);
    _frameName.empty() ? RemoveSprite(false) : ShowSprite();
}

void DynamicAsset::LoadSprite() {
    if (_url.empty()) return RemoveSprite(false);
    ResManager::Asset request = CreateAsset(_url);
    request.textureReadonly = textureReadonly;
    // The reference is tested in the callback, because the component may be gone by the time the
    // load ends.
    ResManager::Instance(world()).LoadAsset(request, [self = Ref<DynamicAsset>(this)](const auto& entry) {
        // A slow load must not replace the picture that was asked for after it.
        if (self && self->_url == entry->url) self->Take(entry);
    });
}

// Raises onInited last, so that its listeners find the picture already in place.
void DynamicAsset::Take(ResManager::AssetPtr entry) {
    _asset = std::move(entry);
    if (cacheAsset) _asset->cached = true;
    ShowSprite();
    onInited.Raise();
}

void DynamicAsset::ShowSprite() {
    if (!_asset) return;
    // A material takes the whole texture, so the frame name plays no part here.
    if (replaceMatTexture) {
        if (material && _asset->texture) material->SetTexture(nameId, _asset->texture);
        return;
    }
    auto frame = _asset->sprites.find(_frameName);
    // A name that the atlas lacks falls back to the asset's own sprite.
    Show(frame != _asset->sprites.end() ? frame->second : _asset->sprite);
}

void DynamicAsset::RemoveSprite(bool dispose) {
    replaceMatTexture ? RestoreMaterial() : Show(nullptr);
    // The exchange empties _asset before disposing, so a second call cannot dispose of it twice.
    // The manager is used only if this world has it initialised.
    if (dispose && _asset && ResManager::IsInited(world())) std::exchange(_asset, nullptr)->Dispose(world());
}

// A null sprite clears the display. The Image is preferred, and a SpriteRenderer is looked for
// only without one.
void DynamicAsset::Show(std::shared_ptr<Sprite> sprite) {
    if (m_Image) {
        // An image without a sprite would be a plain rectangle.
        m_Image->setSprite(sprite ? sprite : transparentSprite(world()));
    } else if (auto renderer = Get<SpriteRenderer>()) {
        renderer->setSprite(std::move(sprite));
    }
}

// Does nothing unless restoreOnDisable is set; otherwise prevTex goes back into the slot that
// ShowSprite filled.
void DynamicAsset::RestoreMaterial() {
    if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId, prevTex);
}

}  // namespace quillabo
