// Applies the launch settings, knows where the ad manager and the sound service are, and holds sound and game time
// while a full-screen advert shows.
#pragma once

#include "bridge/plugin/ad_type.h"
#include "engine/scene/singleton.h"

namespace quillabo {

class GlobalManager : public Singleton<GlobalManager> {
public:
    static void Describe(Description& d);

    int frameRate = 60;
    bool multiTouchEnabled = false;
    Event<> onAppResume;
    /// Found by name when not set.
    Ref<Object> adsManager, audioManager;

    void OnAdsShow(AdType type) { Hold(type, "Pause", 0); }
    void OnAdsRemoved(AdType type) { Hold(type, "Resume", 1); }
    void OnApplicationWillEnterForeground() { onAppResume.Raise(); }

private:
    void OnCreated() override;
    void OnEnable() override;
    void Hold(AdType type, std::string_view audioMessage, float timeScale);

    ScopedListener showListener, removeListener;
};

}  // namespace quillabo
