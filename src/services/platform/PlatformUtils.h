/*
 * Sets out one interface for questions about the app and its platform, with two implementations
 * behind it: one for the device and one that gives constants. The questions are all const, so
 * callers can share a single const object. The two implementations differ in more than their
 * texts: cloud saving is off on the device and on in the fake.
 */
#pragma once

#include <string>

#include "localisation/culture/SystemLanguage.h"

/// The few things that the game asks of the platform about itself.
class IPlatformUtils {
public:
    // Virtual, so that an implementation can be deleted through a pointer to the interface.
    virtual ~IPlatformUtils() = default;

    virtual std::string BundleVersion() const = 0;
    virtual std::string BundleID() const = 0;
    virtual bool IsAccessibilityEnabled() const = 0;
    virtual std::string CurrentCultureCode() const = 0;
    virtual bool IsCloudSavingEnabled() const = 0;
    virtual void OpenAppUrl(const std::string& url, const std::string& scheme) const = 0;
    virtual bool CanOpenUrl(const std::string& url) const = 0;
    virtual void OpenAppInStore(const std::string& appId) const = 0;
};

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
    // The answer is no for every address, so code that asks here before `OpenAppUrl` takes its
    // other branch, while the fake sends it the opposite way.
    bool CanOpenUrl(const std::string& /*url*/) const override { return false; }
    void OpenAppInStore(const std::string& appId) const override;
};

/// Fixed answers, for runs off the device.
class FakePlatformUtils : public IPlatformUtils {
public:
    std::string BundleVersion() const override { return "FakeVersion"; }
    std::string BundleID() const override { return "FakeBundle"; }
    bool IsAccessibilityEnabled() const override { return false; }
    std::string CurrentCultureCode() const override { return "en-US"; }
    bool IsCloudSavingEnabled() const override { return true; }
    void OpenAppUrl(const std::string& url, const std::string& scheme) const override;
    bool CanOpenUrl(const std::string& /*url*/) const override { return true; }
    void OpenAppInStore(const std::string& appId) const override;
};
