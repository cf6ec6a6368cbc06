#pragma once

#include "localisation/culture/CultureDefinition.h"
#include "services/platform/IPlatformUtils.h"

/// The game's door to the platform utilities.
namespace PlatformUtilsManager {

const IPlatformUtils& PlatformUtils();

inline std::string GetBundleVersion() { return PlatformUtils().BundleVersion(); }
inline std::string GetBundleID() { return PlatformUtils().BundleID(); }
inline bool IsAccessibilityEnabled() { return PlatformUtils().IsAccessibilityEnabled(); }
inline bool IsCloudSavingEnabled() { return PlatformUtils().IsCloudSavingEnabled(); }
inline void OpenAppUrl(const std::string& url, const std::string& scheme) { PlatformUtils().OpenAppUrl(url, scheme); }
inline bool CanOpenUrl(const std::string& url) { return PlatformUtils().CanOpenUrl(url); }
inline void OpenAppInStore(const std::string& appId) { PlatformUtils().OpenAppInStore(appId); }

/// A release build under the publisher's own package name.
bool IsKalvoriBuild();
/// The supported culture of the device's language, or else English. It is chosen once.
CultureDefinition CurrentCulture();

}  // namespace PlatformUtilsManager

namespace AndroidConstants {

int GetAndroidApiLevel();
/// The platform's id of the look for native dialogs.
int GetAlertDialogTheme();

}  // namespace AndroidConstants
