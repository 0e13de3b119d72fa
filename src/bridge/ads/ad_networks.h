// What the ad manager needs of the three advert networks. A network may call back on any thread, at any time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quillabo {

using AdOptions = std::map<std::string, std::string>;
template <class... Args>
using AdCallback = std::function<void(Args...)>;

/// A banner or an interstitial of the display network. Letting go of it destroys it.
class DisplayAd {
public:
    struct Request {
        bool childDirected = false;
        AdOptions extras;
    };
    struct Events {
        AdCallback<> loaded;
        AdCallback<std::string> failedToLoad;
        AdCallback<> opening, closed, leavingApplication;
    };

    virtual ~DisplayAd() = default;
    virtual void Load(const Request& request, Events events) = 0;
    virtual void Show() = 0;
    /// Only for a banner.
    virtual void Hide() = 0;
};

class DisplayNetwork {
public:
    struct Configuration {
        bool pauseInBackground = false;
        std::vector<std::string> testDeviceIds;
    };

    virtual ~DisplayNetwork() = default;
    virtual void Initialize(const Configuration& configuration, AdCallback<> completed) = 0;
    /// As wide as the screen, at its bottom.
    virtual std::shared_ptr<DisplayAd> CreateBanner(const std::string& unitId) = 0;
    virtual std::shared_ptr<DisplayAd> CreateInterstitial(const std::string& unitId) = 0;
};

class VideoNetwork {
public:
    /// The text is the placement.
    struct Events {
        AdCallback<> initialized;
        AdCallback<std::string, bool> playable;
        AdCallback<std::string> started;
        /// With whether it was watched to its end.
        AdCallback<std::string, bool> finished;
    };

    virtual ~VideoNetwork() = default;
    virtual std::string version() const = 0;
    virtual void Initialize(const std::string& appId, Events events) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Play(const std::string& placement, const AdOptions& options = {}) = 0;
};

class CrossPromoNetwork {
public:
    /// The first text is the location.
    struct Events {
        AdCallback<bool> didInitialize;
        AdCallback<std::string, std::string> didFailToLoad;
        AdCallback<std::string> didCache, didDismiss, didClose, didClick;
        std::function<bool(std::string)> shouldDisplay;
    };

    virtual ~CrossPromoNetwork() = default;
    virtual void Create(const std::string& appId, const std::string& signature, Events events) = 0;
    virtual void SetAutoCache(bool on) = 0;
    // Both at the default location.
    virtual void CacheInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

/// `world.Get<AdNetworks>()`, filled in by the host. Where one is missing, its adverts are never ready.
struct AdNetworks {
    std::unique_ptr<DisplayNetwork> display;
    std::unique_ptr<VideoNetwork> video;
    std::unique_ptr<CrossPromoNetwork> crossPromo;
};

}  // namespace quillabo
