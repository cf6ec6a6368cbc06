/*
 * Declares the Android answers to IPlatformUtils, with accessibility, cloud saving and URL checks
 * fixed at false.
 */
#pragma once

#include "localisation/culture/SystemLanguage.h"
#include "services/platform/IPlatformUtils.h"

/// Answers from the build configuration and the device.
class AndroidPlatformUtils : public IPlatformUtils {
public:
    static SystemLanguage CurrentSystemLanguage();

    std::string BundleVersion() const override;
    std::string BundleID() const override;
    bool IsAccessibilityEnabled() const override { return false; }
    std::string CurrentCultureCode() const override;
    bool IsCloudSavingEnabled() const override { return false; }
    void OpenAppUrl(const std::string& url, const std::string& scheme) const override;
    // This is false for every address, so it says nothing about whether OpenAppUrl would succeed.
    bool CanOpenUrl(const std::string& /*url*/) const override { return false; }
    void OpenAppInStore(const std::string& appId) const override;
};
