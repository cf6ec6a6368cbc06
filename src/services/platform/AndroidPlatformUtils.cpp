/*
 * Forwards each question to the build configuration, the culture helpers or the current device,
 * keeping no state of its own.
 */
#include "services/platform/AndroidPlatformUtils.h"

#include "config/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "localisation/culture/CultureUtils.h"

SystemLanguage AndroidPlatformUtils::CurrentSystemLanguage() { return CultureUtils::GetSystemLanguage(); }

std::string AndroidPlatformUtils::BundleVersion() const { return BuildInfo::AppVersionId(); }

std::string AndroidPlatformUtils::BundleID() const { return BuildInfo::AppId(); }

std::string AndroidPlatformUtils::CurrentCultureCode() const { return Device::Current().Locale().Code(); }

void AndroidPlatformUtils::OpenAppUrl(const std::string& url, const std::string& /*scheme*/) const {
    // The scheme is ignored, so the address is opened just as given.
    Device::Current().OpenUrl(url);
}

void AndroidPlatformUtils::OpenAppInStore(const std::string& appId) const {
    // Android's market scheme addresses an app's store page by its package name, so appId must be
    // that name.
    Device::Current().OpenUrl("market://details?id=" + appId);
}
