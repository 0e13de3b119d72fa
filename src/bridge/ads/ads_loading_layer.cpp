#include "bridge/ads/ads_loading_layer.h"

#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

// An advert takes a while to open; the blocker bridges that.
constexpr float lingerTime = 2.5f;

}  // namespace

QUILLABO_COMPONENT(AdsLoadingLayer);

void AdsLoadingLayer::Describe(Description& d) {
    d.Field("studio", &AdsLoadingLayer::studio);
}

void AdsLoadingLayer::ShowAdsBlock(World& world, std::function<void()> call, float dt, AdsLoadingStudio studio) {
    auto name = studio == AdsLoadingStudio::Tamsel ? "AdsLoadingTamsel" : "AdsLoading";
    auto block = Instantiate(world, name)->Require<AdsLoadingLayer>();
    block->studio = studio;
    block->waiting = block->Run(block->DelayCallBack(dt, std::move(call)));
}

void AdsLoadingLayer::Remove(World& world, float delay) {
    if (blocks(world).empty()) return;
    Ref<AdsLoadingLayer> newest = blocks(world).back();
    blocks(world).pop_back();
    if (delay <= 0) return newest->object().Destroy();
    newest->leavingTime = world.realTime() + delay;
}

std::vector<Ref<AdsLoadingLayer>>& AdsLoadingLayer::blocks(World& world) {
    return world.Get<std::vector<Ref<AdsLoadingLayer>>>();
}

void AdsLoadingLayer::Awake() {
    blocks(world()).push_back(this);
    object().KeepAcrossScenes();
}

void AdsLoadingLayer::OnDestroy() {
    std::erase(blocks(world()), Ref<AdsLoadingLayer>(this));
}

void AdsLoadingLayer::Update() {
    if (!leavingTime || world().realTime() < *leavingTime) return;
    // Its own wait may have been held up by an advert, and that wait has another blocker to take away.
    if (!waiting.running()) object().Destroy();
}

Routine AdsLoadingLayer::DelayCallBack(float dt, std::function<void()> call) {
    co_await Seconds(dt);
    // Whatever becomes of the advert, the game must not stay blocked.
    Guard(call);
    Remove(world(), lingerTime);
}

}  // namespace quillabo
