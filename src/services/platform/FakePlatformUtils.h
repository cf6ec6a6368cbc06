/*
 * Supplies constant answers that need no build configuration or device locale.
 */
#pragma once

#include "services/platform/IPlatformUtils.h"

/// Fixed answers, for runs off the device.
class FakePlatformUtils : public IPlatformUtils {
public:
    std::string BundleVersion() const override { return "FakeVersion"; }
    std::string BundleID() const override { return "FakeBundle"; }
    bool IsAccessibilityEnabled() const override { return false; }
    std::string CurrentCultureCode() const override { return "en-US"; }
    // Cloud saving and CanOpenUrl are true here but false in AndroidPlatformUtils, so code that
    // branches on them takes the other path.
    bool IsCloudSavingEnabled() const override { return true; }
    void OpenAppUrl(const std::string& url, const std::string& scheme) const override;
    bool CanOpenUrl(const std::string& /*url*/) const override { return true; }
    void OpenAppInStore(const std::string& appId) const override;
};
