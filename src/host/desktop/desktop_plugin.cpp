/*
 * Answers on the desktop the calls that the game makes to its Android classes. The constructor
 * publishes one handler for each class name on the NativeBridge, and a handler picks its action by
 * the method's name, throwing on one it does not know. Results that come later go back through
 * Answer to a receiver, whose name the game must have given beforehand with setGameObjectName.
 * Mail and web pages are handed to outside programs through the ProgramLauncher.
 */
#include "host/desktop/desktop_plugin.h"

#include <fstream>

#include "bridge/plugin/android_helper.h"
#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "host/desktop/notice.h"
#include "host/desktop/program_launcher.h"
#include "host/desktop/stand_in_networks.h"

namespace quillabo {
namespace fs = std::filesystem;
namespace {

template <class T = std::string>
const T& At(NativeArguments arguments, size_t index) {
    // Too few arguments throw here, and an argument of another type makes std::get throw.
    if (index >= arguments.size()) throw Error("a native call lacks an argument");
    return std::get<T>(arguments[index]);
}

[[noreturn]] void ThrowUnknown(std::string_view method) {
    throw Error("the desktop's plug-in has no method {}", method);
}

// An unset variable counts as an empty one; a std::string must not be made from null.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DesktopPlugin::DesktopPlugin(World& world, Options options) : world(world), options(std::move(options)) {
    auto& bridge = world.Get<NativeBridge>();
    // The handlers hold a bare `this`, so the plug-in must stay where it is and outlive every call
    // made through them.
    auto target = [this](auto method) { return std::bind_front(method, this); };
    bridge.Publish(NativeBridge::playerClass, "currentActivity", target(&DesktopPlugin::Activity));
    bridge.Publish(AndroidHelper::launchActivityPkgName, "actInstance", target(&DesktopPlugin::Activity));
    bridge.Publish(AndroidHelper::internalPkgName, "instance", target(&DesktopPlugin::Internal));
    bridge.Publish(AndroidHelper::adsManagerPkgName, "instance", target(&DesktopPlugin::Ads));
    bridge.Publish(AndroidHelper::permissionMangerPkgName, "instance", target(&DesktopPlugin::Permission));
    // Nothing about a child's play is recorded or sent anywhere.
    bridge.Publish(AndroidHelper::analyticsManagerPkgName, "instance", [](auto, auto) { return NativeValue(); });
    world.Get<Device>().urlOpener = target(&DesktopPlugin::OpenUrl);
}

// engineIsReady is accepted without effect, and quitting only sets a flag on the Device.
NativeValue DesktopPlugin::Activity(std::string_view method, NativeArguments) {
    if (method == "getDebugMode") return options.debug;
    if (method == "quitGame") {
        world.Get<Device>().quitRequested = true;
    } else if (method != "engineIsReady") {
        ThrowUnknown(method);
    }
    return {};
}

NativeValue DesktopPlugin::Internal(std::string_view method, NativeArguments arguments) {
    // A desktop has no album index, news, store, sessions or bundled assets, and the game uses no network here.
    constexpr std::string_view idle[] = {"refreshDCIM", "doNewsBlast",    "dissmissRateUs",        "showMoreGame",
                                         "endSession",  "listAssetFiles", "checkNetworkAvailable", "isTablet"};
    // Arguments are read only in the branch that needs them, so a method that takes none can be
    // called without any.
    auto text = [&](size_t index) { return At(arguments, index); };

    if (method == "getSdCardPath") return options.picturesFolder.string();
    if (method == "isRate") return rated;
    if (method == "densityScale") return 1.0f;

    if (method == "setGameObjectName") {
        // Mail reads this name when its program has finished, to address the answer.
        internalReceiver = text(0);
    } else if (method == "popAlertDialog") {
        Notice::Show(world, "Alert", text(0));
    } else if (method == "makeToast") {
        Toast(text(0));
    } else if (method == "rateUs") {
        // From now on isRate answers true.
        rated = true;
        Toast("Thank you!");
    } else if (method == "openUrl") {
        OpenUrl(text(0));
    } else if (method == "sendMailByIntent") {
        Mail(text(0), text(1));
    } else if (method == "sendEmailAndFilePic") {
        Mail(text(0), text(1), text(2));
    } else if (std::ranges::count(idle, method) == 0) {
        // The idle methods pass and return an empty value.
        ThrowUnknown(method);
    }
    return {};
}

NativeValue DesktopPlugin::Ads(std::string_view method, NativeArguments arguments) {
    // The argument is read only when test adverts are on; otherwise the id is empty whatever was
    // asked for.
    if (method == "getAdid") return options.testAds ? StandInAdId(AdType(At<int32_t>(arguments, 0))) : "";
    if (method == "getTestDeviceid") return std::string(options.testAds ? "desktop" : "");
    if (method != "setGameObjName") ThrowUnknown(method);
    return {};
}

// Grants each request at once, within the call itself, so the receiver must be set before. The
// code goes back as text: 7 is answered with "7".
NativeValue DesktopPlugin::Permission(std::string_view method, NativeArguments arguments) {
    if (method == "setGameObjectName") {
        permissionReceiver = At(arguments, 0);
    } else if (method == "requestRuntimePermissionsForEngine") {
        std::string requestCode = std::to_string(At<int32_t>(arguments, 0));
        world.Get<NativeBridge>().Answer(permissionReceiver, "onPermissionGranted", requestCode);
    } else {
        ThrowUnknown(method);
    }
    return {};
}

// Closes the notice before it, so that a quick run of messages does not pile up.
void DesktopPlugin::Toast(const std::string& message) {
    if (toast) toast->Close();
    toast = Notice::Show(world, "Toast", message);
}

// Each option and its value become separate elements of the command. A subject "Hi" without body
// or attachment gives xdg-email --utf8 --subject Hi. The answer is sent when the launcher reports
// the outcome, not when this returns.
void DesktopPlugin::Mail(const std::string& subject, const std::string& body, const std::string& attachment) {
    std::vector<std::string> command{"xdg-email", "--utf8"};
    // xdg-email refuses an option whose value is empty.
    for (const auto& [option, value] : {std::pair("--subject", subject), {"--body", body}, {"--attach", attachment}})
        if (!value.empty()) command.insert(command.end(), {option, value});
    world.Get<ProgramLauncher>().Launch(std::move(command), [this](bool succeeded) {
        world.Get<NativeBridge>().Answer(internalReceiver, succeeded ? "OnShareSuccessed" : "OnShareFailed");
    });
}

// Serves both the game's openUrl and the Device's opener, so the same limits hold for both. A
// refused address and a failed launch end alike, in a toast.
void DesktopPlugin::OpenUrl(const std::string& url) {
    auto outcome = [this](bool succeeded) {
        if (!succeeded) Toast("The web page could not be opened.");
    };
    // The opener would as gladly take an option or a local program.
    const auto& content = world.Get<Content>();
    // A page that comes with the game is named relative to its content, as in "pages/help.html",
    // and must exist there. It is passed on as an absolute path, which does not depend on the
    // opener's working folder.
    const bool shipped = url.starts_with("pages/") && url.ends_with(".html") && content.Exists(url);
    if (!shipped && !url.starts_with("https://") && !url.starts_with("http://")) return outcome(false);
    const std::string address = shipped ? fs::absolute(content.Locate(url)).string() : url;
    world.Get<ProgramLauncher>().Launch({"xdg-open", address}, outcome);
}

// Looks the folder up in the desktop's own settings and falls back to "Pictures" in the home
// folder. Without HOME the result is empty, which the caller must expect.
fs::path UserPicturesFolder() {
    std::string home = Environment("HOME"), config = Environment("XDG_CONFIG_HOME");
    if (home.empty()) return {};

    // The folder has its name in the user's language: XDG_PICTURES_DIR="$HOME/Bilder"
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"", homeVariable = "$HOME";
    // If the file cannot be opened, the loop reads no line and the fallback applies.
    std::ifstream folders((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(key)) continue;
        // Takes what lies between the key's quote and the last one on the line: "$HOME/Bilder" in
        // the example, which becomes "/home/user/Bilder" if that is the home folder.
        std::string folder = line.substr(key.size(), line.rfind('"') - key.size());
        if (folder.starts_with(homeVariable)) folder.replace(0, homeVariable.size(), home);
        // A value that is not an absolute path is ignored, and the search goes on.
        if (folder.starts_with('/')) return folder;
    }
    return fs::path(home) / "Pictures";
}

}  // namespace quillabo
