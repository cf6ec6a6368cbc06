/*
 * Opens addresses on the current device as the Android version does, but only logs a request for
 * the store.
 */
#include "services/platform/FakePlatformUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

void FakePlatformUtils::OpenAppUrl(const std::string& url, const std::string& /*scheme*/) const {
    Device::Current().OpenUrl(url);
}

void FakePlatformUtils::OpenAppInStore(const std::string& /*appId*/) const { Log::Info("Cannot open app"); }
