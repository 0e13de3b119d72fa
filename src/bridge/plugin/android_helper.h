// Finds the native plug-in's singletons by class name, and remembers them: `world.Get<AndroidHelper>()`.
#pragma once

#include "engine/device/native_bridge.h"

namespace quillabo {

/// Off the phone platforms every object is the empty one. That is what makes all facades neutral there.
class AndroidHelper {
public:
    static constexpr std::string_view internalPkgName = "com.common.android.InternalInterfaceManager",
                                      adsManagerPkgName = "com.common.ads.AdsManager",
                                      analyticsManagerPkgName = "com.common.android.analyticscenter.AnalyticsManager",
                                      permissionMangerPkgName = "com.common.android.permission.PermissionHelper",
                                      launchActivityPkgName = "com.common.android.LaunchActivity";

    explicit AndroidHelper(World& world) : world(world) {}

    NativeObject getInternalAndroidObject() { return Instance(internal, internalPkgName); }
    NativeObject getAdsManagerAndroidObject() { return Instance(ads, adsManagerPkgName); }
    NativeObject getAnalyticsManagerAndroidObject() { return Instance(analytics, analyticsManagerPkgName); }
    NativeObject getPermissionManagerAndroidObject() { return Instance(permission, permissionMangerPkgName); }
    NativeObject getMoregamesManagerAndroidObject() const { return {}; }
    NativeObject getLaunchActivity() const { return Find(launchActivityPkgName, "actInstance"); }
    /// The current activity, which is looked up every time.
    NativeObject getObj() const { return Find(NativeBridge::playerClass, "currentActivity"); }

private:
    NativeObject Find(std::string_view className, std::string_view field) const;
    NativeObject Instance(NativeObject& cache, std::string_view className) const;

    World& world;
    NativeObject internal, ads, analytics, permission;
};

}  // namespace quillabo
