// The blocker that covers the game for a moment before an interstitial, so that no advert opens under a busy finger.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class AdsLoadingLayer : public Component {
public:
    enum class AdsLoadingStudio { Default, Tamsel };

    static void Describe(Description& d);

    /// Which template it was made from.
    AdsLoadingStudio studio = AdsLoadingStudio::Default;

    /// Raises a blocker, runs `call` after `dt` seconds of game time, and takes the newest blocker away soon after.
    static void ShowAdsBlock(World& world, std::function<void()> call, float dt, AdsLoadingStudio studio);
    /// Takes the newest blocker off the list, and destroys it after `delay`. That is real time, so that it goes
    /// behind the advert instead of keeping the child waiting afterwards.
    static void Remove(World& world, float delay);
    /// Oldest first.
    static std::vector<Ref<AdsLoadingLayer>>& blocks(World& world);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    Routine DelayCallBack(float dt, std::function<void()> call);

    RoutineHandle waiting;
    std::optional<double> leavingTime;
};

}  // namespace quillabo
