#pragma once

#include <string>

/// The few things that the game asks of the platform about itself.
class IPlatformUtils {
public:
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
