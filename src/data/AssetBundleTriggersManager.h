#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "data/ConfigData.h"

enum class BundleTriggerType { Level, Stars };

/// Bundles that join the castle once the player has reached `levelMax`.
struct AssetBundleTrigger {
    int levelMin = -1;
    int levelMax = -1;
    std::vector<std::string> bundleNames;
};

/// The table of bundle triggers, rebuilt whenever the configuration is parsed.
class AssetBundleTriggersManager : public SingletonBehaviour<AssetBundleTriggersManager> {
public:
    static AssetBundleTrigger CreateBundleTrigger(const Json& json);
    /// Adds those that are not up to date, and answers whether there were any.
    static bool AddBundleToList(std::vector<std::string>& list, const std::vector<std::string>& toAdd);

    void Initialize();
    const std::vector<AssetBundleTrigger>& TriggerBundles() const { return triggerBundles; }
    /// Every bundle ships with this build, so reaching a trigger has nothing to fetch.
    void OnTrigger(BundleTriggerType) {}

private:
    void AddRow(const ConfigData::Attributes& row);

    std::vector<AssetBundleTrigger> triggerBundles;
};
