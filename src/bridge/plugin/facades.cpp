/*
 * Carries out the facade calls that take more than one adapter call. Advert requests go through
 * the global manager to the ad manager it holds, and saving an image reports its outcome both by
 * return value and by message.
 */
#include "bridge/plugin/facades.h"

#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/global_manager.h"
#include "engine/device/device.h"

namespace quillabo {
namespace {

/// Null in the editor, which shows no adverts.
Ref<AdsManager> LiveAdsManager(World& world) {
    if (world.Get<Device>().isEditor()) return nullptr;
    return GlobalManager::Instance(world).adsManager->Require<AdsManager>();
}

}  // namespace

bool AdsManagerScript::getDebugMode() const {
    return world.Get<AndroidHelper>().getObj().Call<bool>("getDebugMode");
}

bool AdsManagerScript::ShowAd(AdType type) const {
    auto ads = LiveAdsManager(world);
    // Without an ad manager, as in the editor, the answer is false and nothing is requested.
    return ads && ads->ShowAds(type);
}

bool AdsManagerScript::ShowInterstitialWithLoading() const {
    auto ads = LiveAdsManager(world);
    return ads && ads->ShowInterstitialWithLoading();
}

void AdsManagerScript::RemoveAd(AdType type) const {
    if (auto ads = LiveAdsManager(world)) ads->RemoveAd(type);
}

std::optional<std::string> ShareControllerScript::SaveImage(Text album, std::string_view imageBytes) const {
    // Off the phones no message is sent either, so neither save event follows.
    if (!world.Get<Device>().isPhone()) return {};
    auto path = adapter.saveImageToAlbum(album, imageBytes);
    // With no name registered, or no object bearing it, only the return value tells the outcome.
    if (auto receiver = gameObjectName.empty() ? nullptr : world.Find(gameObjectName)) {
        receiver->SendMessage(path ? "OnSaveImageSuccessed" : "OnSaveImageFailed",
                              std::string(path ? "saved successfully" : "saved failed"));
    }
    return path;
}

}  // namespace quillabo
