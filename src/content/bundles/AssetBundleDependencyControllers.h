#pragma once

#include "content/bundles/AssetBundleController.h"

namespace Quarvel::ContentManager::AssetBundles {

/// Knows which other bundles a bundle needs.
class IAssetBundleDependencyController {
public:
    virtual ~IAssetBundleDependencyController() = default;

    virtual std::string_view Name() const = 0;
    virtual void AddDependentAssetBundleId(const std::string& assetBundleId,
                                           const std::string& dependentAssetBundleId) = 0;
    virtual BundleIds FindDependentAssetBundleIdList(const std::string& assetBundleId) const = 0;
    /// Directly or through other bundles.
    bool HasDependency(const std::string& assetBundle, const std::string& dependentAssetBundleId) const;
};

/// Dependencies declared in code; the fallback when there is no bundle manifest.
class CustomAssetBundleDependencyController : public IAssetBundleDependencyController {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }

    std::string_view Name() const override { return "CustomAssetBundleDependencyController"; }
    /// Refuses a dependency that would close a circle.
    void AddDependentAssetBundleId(const std::string& assetBundleId,
                                   const std::string& dependentAssetBundleId) override;
    BundleIds FindDependentAssetBundleIdList(const std::string& assetBundleId) const override;

private:
    static inline Logger logger{"ContentManager.BundleManagerDependencyController"};

    std::map<std::string, BundleIds> assetBundleDependencyDict;
};

/// The dependencies that the baker wrote into the bundle manifest.
class VantleAssetBundleDependencyController : public IAssetBundleDependencyController {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }

    explicit VantleAssetBundleDependencyController(AssetRef<AssetBundleManifest> manifest)
        : assetBundleManifest(std::move(manifest)) {}

    std::string_view Name() const override { return "VantleAssetBundleDependencyController"; }
    void AddDependentAssetBundleId(const std::string& assetBundleId,
                                   const std::string& dependentAssetBundleId) override;
    BundleIds FindDependentAssetBundleIdList(const std::string& assetBundleId) const override;

private:
    static inline Logger logger{"ContentManager.VantleAssetBundleDependencyController"};

    AssetRef<AssetBundleManifest> assetBundleManifest;
};

}  // namespace Quarvel::ContentManager::AssetBundles
