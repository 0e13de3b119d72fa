// One adapter for each native manager. They are the only code that knows the native methods' names and arguments.
#pragma once

#include <optional>

#include "bridge/plugin/ad_type.h"
#include "bridge/plugin/android_helper.h"
#include "engine/scene/world.h"

namespace quillabo {

// Base of the adapters. `T` is the adapter itself, for `getInstance`, and `manager` is the
// `AndroidHelper` method that gives the native object its calls go to.
template <class T, NativeObject (AndroidHelper::*manager)()>
class NativeAdapter {
public:
    explicit NativeAdapter(World& world) : world(world) {}
    static T& getInstance(World& world) { return world.Get<T>(); }

protected:
    using Text = const std::string&;

    // `Result` is what the native method returns; left out, it is void. Methods are found by their
    // text, so the C++ compiler does not notice a misspelt name.
    template <class Result = void>
    Result Call(std::string_view method, const auto&... arguments) const {
        // The native object is asked for on every call and not kept in the adapter.
        return (world.Get<AndroidHelper>().*manager)().template Call<Result>(method, arguments...);
    }

    // A reference, so the world must outlive the adapter.
    World& world;
};

// Native names differ between managers: this one has `setGameObjName` where the internal and
// permission managers have `setGameObjectName`. Keep each spelling as it is.
class KavroAdsAdapter : public NativeAdapter<KavroAdsAdapter, &AndroidHelper::getAdsManagerAndroidObject> {
public:
    using NativeAdapter::NativeAdapter;

    void setGameObjName(Text name) const { Call("setGameObjName", name); }
    // The cast makes the argument a plain 32-bit integer; without it the template would be given
    // the enum type. A banner is asked for as 2720.
    std::string getAdId(AdType type) const { return Call<std::string>("getAdid", int32_t(type)); }
    std::string getTestDeviceId() const { return Call<std::string>("getTestDeviceid"); }
};

class KavroInternalAdapter : public NativeAdapter<KavroInternalAdapter, &AndroidHelper::getInternalAndroidObject> {
public:
    using NativeAdapter::NativeAdapter;

    void setGameObjectName(Text name) const { Call("setGameObjectName", name); }
    void makeToast(Text message) const { Call("makeToast", message); }
    void popAlertDialog(Text message) const { Call("popAlertDialog", message); }
    void rateUs() const { Call("rateUs"); }
    // The spelling is that of the native method, so correcting the text would break the call.
    void dissmissRateUs() const { Call("dissmissRateUs"); }
    // The native name lacks the final "d" of the C++ one.
    bool isRated() const { return Call<bool>("isRate"); }
    void openUrl(Text url) const { Call("openUrl", url); }
    void doNewsBlast() const { Call("doNewsBlast"); }
    void showMoreGame() const { Call("showMoreGame"); }
    void sendMailByIntent(Text subject, Text body) const { Call("sendMailByIntent", subject, body); }
    void sendEmailAndFilePic(Text subject, Text body, Text file) const {
        Call("sendEmailAndFilePic", subject, body, file);
    }
    // `saveImageToAlbum` calls this only after the file is completely written and closed.
    void refreshDCIM(Text path) const { Call("refreshDCIM", path); }
    // An empty answer makes `saveImageToAlbum` give up before it touches the disk.
    std::string getSdCardPath() const { return Call<std::string>("getSdCardPath"); }
    int listAssetFiles(Text path) const { return Call<int32_t>("listAssetFiles", path); }
    bool checkNetworkAvailable() const { return Call<bool>("checkNetworkAvailable"); }
    bool isTablet() const { return Call<bool>("isTablet"); }
    float densityScale() const { return Call<float>("densityScale"); }
    void endSession() const { Call("endSession"); }

    /// Writes the bytes as they are to a new file, named after the time, in the album `dir`. Gives the file's path,
    /// or nothing if it could not be written.
    std::optional<std::string> saveImageToAlbum(Text dir, std::string_view data) const;
};

class KavroAnalyticsAdapter
    : public NativeAdapter<KavroAnalyticsAdapter, &AndroidHelper::getAnalyticsManagerAndroidObject> {
public:
    using NativeAdapter::NativeAdapter;

    void setGameObjName(Text name) const { Call("setGameObjName", name); }
    // `types` is handed on unchanged; nothing here checks its value.
    void startSession(int32_t types) const { Call("startSession", types); }
    void startAllSessions() const { Call("startAllSessions"); }
    void endSession() const { Call("endSession"); }
    void sendEvent(Text action, Text label) const { Call("sendEvent", action, label); }
    // Shares its native name with the shorter overload, so the two calls differ just in their
    // arguments: two texts there, three texts and a 64-bit number here.
    void sendEvent(Text category, Text action, Text label, int64_t value) const {
        Call("sendEvent", category, action, label, value);
    }
    // The native method is `sendScreenEvent`, unlike the C++ name.
    void sendScreen(Text screenName) const { Call("sendScreenEvent", screenName); }
};

class KavroPermissionAdapter
    : public NativeAdapter<KavroPermissionAdapter, &AndroidHelper::getPermissionManagerAndroidObject> {
public:
    using NativeAdapter::NativeAdapter;

    void setGameObjectName(Text name) const { Call("setGameObjectName", name); }
    // The native name is longer than this one. The code is 32 bits wide and the permissions 64,
    // and both are passed at that width. Nothing is returned here, so the call does not tell
    // whether permission was given.
    void requestRuntimePermissions(int32_t requestCode, int64_t permissions) const {
        Call("requestRuntimePermissionsForEngine", requestCode, permissions);
    }
};

}  // namespace quillabo
