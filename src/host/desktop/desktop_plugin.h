// The desktop's native plug-in. It stands behind the same class names, methods and answers as a phone's.
#pragma once

#include <filesystem>

#include "engine/device/native_bridge.h"
#include "engine/scene/ref.h"

namespace quillabo {

class Notice;

class DesktopPlugin {
public:
    struct Options {
        bool debug = false;
        /// Without them it has no advert ids, and no network is ever started.
        bool testAds = false;
        /// Albums are folders in this one. Empty: nothing can be saved.
        std::filesystem::path picturesFolder;
    };

    DesktopPlugin(World& world, Options options);

private:
    NativeValue Activity(std::string_view method, NativeArguments arguments);
    NativeValue Internal(std::string_view method, NativeArguments arguments);
    NativeValue Ads(std::string_view method, NativeArguments arguments);
    NativeValue Permission(std::string_view method, NativeArguments arguments);

    void Toast(const std::string& message);
    void Mail(const std::string& subject, const std::string& body, const std::string& attachment = {});
    void OpenUrl(const std::string& url);

    World& world;
    Options options;
    /// The names of the objects that answers go to.
    std::string internalReceiver, permissionReceiver;
    Ref<Notice> toast;
    bool rated = false;
};

/// The user's own folder for pictures, or an empty path for a user without a home.
std::filesystem::path UserPicturesFolder();

}  // namespace quillabo
