// The game's view of the native plug-in, by topic; `PluginManager` hands them out. Off the phone platforms they call
// nothing and answer false, 0 or an empty text.
#pragma once

#include "bridge/plugin/adapters.h"
#include "bridge/plugin/native_codes.h"

namespace quillabo {

template <class Adapter>
class Facade {
public:
    explicit Facade(World& world) : world(world), adapter(Adapter::getInstance(world)) {}

protected:
    using Text = const std::string&;

    World& world;
    Adapter& adapter;
};

class AdsManagerScript : public Facade<KavroAdsAdapter> {
public:
    using Facade::Facade;

    void SetObjectName(Text objectName) const { adapter.setGameObjName(objectName); }
    std::string GetAdId(AdType type) const { return adapter.getAdId(type); }
    std::string getTestDeviceId() const { return adapter.getTestDeviceId(); }
    /// The flag that gates all debug output. It is asked anew every time.
    bool getDebugMode() const;

    // These go to the ad manager that the global manager holds, and throw if it holds none.
    bool ShowAd(AdType type) const;
    bool ShowInterstitialWithLoading() const;
    void RemoveAd(AdType type) const;
};

class InternalSDKManagerScript : public Facade<KavroInternalAdapter> {
public:
    using Facade::Facade;

    void setObjectNameForInternal(Text objectName) const { adapter.setGameObjectName(objectName); }
    void makeToast(Text message) const { adapter.makeToast(message); }
    void popAlertDialog(Text message) const { adapter.popAlertDialog(message); }
    void rateUs() const { adapter.rateUs(); }
    bool checkNetworkAvailable() const { return adapter.checkNetworkAvailable(); }
    bool isTablet() const { return adapter.isTablet(); }
    float densityScale() const { return adapter.densityScale(); }
    void showMoreGames() const { adapter.showMoreGame(); }
    void doNewsBlast() const { adapter.doNewsBlast(); }
    void refreshDCIM(Text path) const { adapter.refreshDCIM(path); }
    std::string getSDCardPath() const { return adapter.getSdCardPath(); }
    int listAssetFiles(Text path) const { return adapter.listAssetFiles(path); }
    void saveToAlbum(std::string_view imageBytes, Text dir) const { adapter.saveImageToAlbum(dir, imageBytes); }
    void sendEmail(Text subject, Text body) const { adapter.sendMailByIntent(subject, body); }
    void sendEmailAndFilePic(Text subject, Text body, Text file) const {
        adapter.sendEmailAndFilePic(subject, body, file);
    }
    void endSession() const { adapter.endSession(); }
};

/// Every channel ends in the system's own chooser. How it went comes back as one of the hub's share events.
class ShareControllerScript : public Facade<KavroInternalAdapter> {
public:
    using Facade::Facade;

    void SetObjectNameForShare(Text objectName) { adapter.setGameObjectName(gameObjectName = objectName); }
    void ShareToEmail(Text subject, Text message, Text imagePath) const {
        adapter.sendEmailAndFilePic(subject, message, imagePath);
    }
    void ShareToAll(Text message, Text imagePath) const { ShareToEmail("", message, imagePath); }
    void ShareToFacebook(Text message, Text imagePath) const { ShareToAll(message, imagePath); }
    void ShareToTwitter(Text message, Text imagePath) const { ShareToAll(message, imagePath); }
    void ShareToInstagram(Text message, Text imagePath) const { ShareToAll(message, imagePath); }
    /// Saves into the album of that name, and has the hub raise one of its save events before it returns.
    std::optional<std::string> SaveImage(Text album, std::string_view imageBytes) const;

private:
    std::string gameObjectName;
};

class RuntimePermissionScript : public Facade<KavroPermissionAdapter> {
public:
    using Facade::Facade;

    void setObjectName(Text objectName) const { adapter.setGameObjectName(objectName); }
    /// `permissions` is a set of PERMISSION bits.
    void requestRuntimePermissions(int requestCode, int64_t permissions) const {
        adapter.requestRuntimePermissions(requestCode, permissions);
    }
};

class RateToolScript : public Facade<KavroInternalAdapter> {
public:
    using Facade::Facade;

    void SetObjectNameForRT(Text objectName) const { adapter.setGameObjectName(objectName); }
    bool HasRated() const { return adapter.isRated(); }
    /// The native side knows the app's id and what to say.
    void RateForID(Text /*id*/, Text /*alterMessage*/) const { adapter.rateUs(); }
    void OpenUrl(Text url) const { adapter.openUrl(url); }
};

class NewsBlastScript : public Facade<KavroInternalAdapter> {
public:
    using Facade::Facade;

    void SetObjectNameForNB(Text objectName) const { adapter.setGameObjectName(objectName); }
    void StartNews(bool /*isDebugMode*/) const { adapter.doNewsBlast(); }
    /// The native side has no way to take it back.
    void CancelShowNewsBlast() const {}
};

class AnalyticsSDKScript : public Facade<KavroAnalyticsAdapter> {
public:
    using Facade::Facade;

    /// `types` is a set of AnalyticsType bits.
    void StartSession(int types) const { adapter.startSession(types); }
    void StartAllSessions() const { adapter.startAllSessions(); }
    void EndSession() const { adapter.endSession(); }
    void SendEvent(Text action, Text label) const { adapter.sendEvent(action, label); }
    void SendEvent(Text category, Text action, Text label, int64_t value) const {
        adapter.sendEvent(category, action, label, value);
    }
    /// Screens are not reported.
    void SendScreenEvent(Text /*screenName*/) const {}
};

/// The plug-in has no more-games page of its own, so this shows nothing and has no pictures on any platform.
class MoreGameManagerScript {
public:
    void setObjectNameForMGM(const std::string& /*objectName*/) const {}
    void refresh() const {}
    void show(MoreGameAnimationType) const {}
    std::vector<std::string> getIconsPath() const { return {}; }
    std::string getButtonImagePath() const { return {}; }
    std::string getSmallButtonImagePath() const { return {}; }
    std::string getDefaultAppIconPath() const { return {}; }
    std::string getFirstAppIconPath() const { return {}; }
};

}  // namespace quillabo
