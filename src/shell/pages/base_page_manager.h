// The base of a scene's page manager: it preloads the page's pictures and starts its music.
#pragma once

#include "engine/audio/audio_clip.h"
#include "shell/pages/preloader.h"

namespace quillabo {

class BasePageManager : public Preloader {
public:
    static void Describe(Description& d);

    /// The pictures whose entries have `cache` set. They outlive every page.
    static LoadedPictures& cached(World& world);
    static void DestroyCached(World& world) { cached(world) = {}; }

    /// May be empty. A tune that is playing already plays on.
    std::shared_ptr<const AudioClip> bgMusic;

    /// Puts these entries before the page's own.
    void AddPreloadAssets(const std::vector<Asset>& assets);
    void DestroyLoaded() { static_cast<LoadedPictures&>(*this) = {}; }

protected:
    void PreLoadComplete() override;
    void OnDestroy() override { DestroyLoaded(); }

private:
    LoadedPictures& StoreFor(const Asset& asset) override { return asset.cache ? cached(world()) : *this; }
};

}  // namespace quillabo
