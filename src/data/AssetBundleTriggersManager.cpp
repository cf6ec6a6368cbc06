/*
 * Turns configuration rows into a list of level triggers with their bundle names. Initialize
 * rebuilds the list from scratch, and AddRow takes in a row only when both of its JSON columns
 * give something usable. AddBundleToList is independent of that table and filters names by whether
 * their bundles are up to date.
 */
#include "data/AssetBundleTriggersManager.h"

#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"

namespace {

// Lets a number be written either way in the configuration: "12" and 12 both come out as the text
// 12.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

REGISTER_TYPE(AssetBundleTriggersManager, Component);

AssetBundleTrigger AssetBundleTriggersManager::CreateBundleTrigger(const Json& json) {
    const auto level = [&](std::string_view key) { return Strings::ParseInt(TextOf(json[key])).value_or(0); };
    // The names stay empty here and are filled in by AddRow. A level that cannot be read becomes
    // 0, not the default of -1.
    return {level("LevelSoft"), level("LevelHard")};
}

bool AssetBundleTriggersManager::AddBundleToList(std::vector<std::string>& list,
                                                 const std::vector<std::string>& toAdd) {
    bool isAnyOutdated = false;
    for (const std::string& name : toAdd) {
        if (QuillaryAssetBundleManager::Instance()->IsAssetUpToDate(ConfiguredItem::bundle, name)) continue;
        if (std::ranges::count(list, name) == 0) list.push_back(name);
        // Set even for a name that is already listed: adding an outdated bundle twice leaves one
        // entry but returns true both times.
        isAnyOutdated = true;
    }
    return isAnyOutdated;
}

void AssetBundleTriggersManager::Initialize() {
    // Clearing first keeps a second parse of the configuration from doubling the triggers.
    triggerBundles.clear();
    for (const ConfigData::Row& row : ConfigManager::AssetBundleTriggers()) AddRow(row.attributes);
}

void AssetBundleTriggersManager::AddRow(const ConfigData::Attributes& row) {
    if (!row.contains("bundleTrigger") || !row.contains("bundleNames")) {
        Log::Error("[AssetBundleTriggersManager] AssetBundleTrigger data incomplete : {}", ToJson(row).Dump());
        return;
    }
    std::optional<AssetBundleTrigger> trigger;
    try {
        trigger = CreateBundleTrigger(Json::Parse(row.at("bundleTrigger")));
    } catch (const JsonError&) {
        Log::Error("[AssetBundleTriggersManager] Couldn't parse bundleTrigger : {}", row.at("bundleTrigger"));
    }
    // The names are parsed even when the trigger failed, so one pass logs the errors of both
    // columns.
    std::vector<std::string> names;
    try {
        const Json list = Json::Parse(row.at("bundleNames"));
        for (const Json& name : list.Items()) names.push_back(TextOf(name));
    } catch (const JsonError&) {
        Log::Error("[AssetBundleTriggersManager] Couldn't parse bundleNames : {}", row.at("bundleNames"));
    }
    // An empty array of names drops the row as well, without a log entry.
    if (!trigger || names.empty()) return;
    trigger->bundleNames = std::move(names);
    triggerBundles.push_back(*trigger);
}
