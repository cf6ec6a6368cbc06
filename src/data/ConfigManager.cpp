/*
 * Fills the configuration tables from the data files and hands them out through static getters.
 * `tableSources` gives each table's file id, key attributes and prefix; `UpdateValues` walks it,
 * takes each text from `StaticDataManager`, passes it to `ConfigData::Init` and then raises
 * `OnTablesParsed`. The tables live in one map by file id, which the parse and the getters both
 * reach through `Table`, so they share the same objects. `OnWake` parses at once if the data is
 * ready, and subscribes to `DataLoaded` so that later changes parse again.
 */
#include "data/ConfigManager.h"

#include "config/OTAData.h"
#include "data/StaticDataManager.h"

namespace OTAData = GameConstants::OTAData;

namespace {

// How one table is read. `fileId` serves twice: it names the text in `StaticDataManager` and is
// the table's key in the map behind `Table`.
struct TableSource {
    std::string_view fileId;
    // The attributes whose texts form a row's id, in the order in which they are joined. A row
    // that lacks one of them is skipped.
    std::vector<std::string> primaryKey;
    // Only stored with the table, never added to the row ids: an `EventLevelsFile` row for
    // "Spring" and "12" has the id "Spring_12", and "EventLevel_" is had from
    // `RessourceUIDPrefix`. Entries that leave it out have an empty prefix.
    std::string_view prefix;
};

// In parse order.
const TableSource tableSources[] = {
    {OTAData::GeneralConfigFile, {"id"}},
    {OTAData::OtherIncomesFile, {"id"}},
    {OTAData::WakeRewardsFile, {"hoursAway"}, "HoursAway"},
    {OTAData::ItemsFile, {"prefabID"}},
    {OTAData::DeprecatedItemsFile, {"deprecatedPrefabID"}},
    {OTAData::CalendarRewardItemsFile, {"prefabID"}},
    {OTAData::LevelsFile, {"level"}, "Level"},
    {OTAData::FutureLevelsFile, {"level"}, "Level"},
    {OTAData::HCStoreFile, {"id"}, "HCStore_"},
    {OTAData::OutOfMovesPrices, {"purchaseNumber"}, "PurchaseNumber"},
    {OTAData::TutorialMappings, {"id"}, "Mapping_"},
    {OTAData::TutorialDefinitions, {"id"}},
    {OTAData::TutorialTriggers, {"id"}},
    {OTAData::AssetBundleTriggers, {"id"}, "BundleTrigger_"},
    {OTAData::VideoAdsRewards, {"id"}, "VideoAdsRewards_"},
    {OTAData::NotificationsFile, {"id"}},
    {OTAData::ChangelogVersionsFile, {"id"}},
    {OTAData::EndOfContentRewardsFile, {"chestNumber"}, "EndOfContentReward_"},
    {OTAData::EndOfContentLevelsFile, {"level"}, "EndOfContentLevel"},
    {OTAData::EndOfContentFutureLevelsFile, {"level"}, "EndOfContentFutureLevel"},
    {OTAData::EndOfContentConfigurationFile, {"id"}},
    {OTAData::DailyRewardsFile, {"rewardId"}, "DailyReward_"},
    {OTAData::SCPerLevelFile, {"level"}, "SCPerLevel_"},
    {OTAData::SpecialOffers, {"id"}, "SpecialOffers_"},
    {OTAData::CustomOffers, {"id"}, "CustomOffers_"},
    {OTAData::LevelBucketOne, {"level"}, "level"},
    {OTAData::LevelBucketTwo, {"level"}, "level"},
    {OTAData::LevelBucketThree, {"level"}, "level"},
    {OTAData::LevelBucketFour, {"level"}, "level"},
    {OTAData::LevelsBrimoraFile, {"level"}, "level"},
    {OTAData::EventCalendarFile, {"ID"}, "EventCalendar_"},
    {OTAData::EventNameDataFile, {"eventName"}, "EventName_"},
    {OTAData::EventLevelsFile, {"eventName", "level"}, "EventLevel_"},
    {OTAData::EventFutureLevelsFile, {"eventName", "level"}, "EventFutureLevel_"},
    {OTAData::EventKeyCollectionRewardsFile, {"eventName", "chestNumber"}, "EventKeyCollectionReward_"},
    {OTAData::CalendarRewardsOneFile, {"id"}},
    {OTAData::CalendarRewardsTwoFile, {"id"}},
    {OTAData::CalendarRewardsThreeFile, {"id"}},
    {OTAData::CalendarRewardsFourFile, {"id"}},
};

// The map makes an empty table at the first request, so a getter works before any parse. Its
// entries do not move when others are added, so a returned reference stays good while the map
// lives. The keys are views, so the text of a file id must outlive the map; pass constants, not
// temporary strings.
ConfigData& Table(std::string_view fileId) { return WorldState<std::map<std::string_view, ConfigData>>()[fileId]; }

}  // namespace

REGISTER_TYPE(ConfigManager, Component);

// Each getter names the same constant as an entry of `tableSources`. A new table needs both: with
// the getter alone it would never be parsed and would stay empty. Callers may keep the reference
// through later parses, but not pointers to rows inside it, since `Init` replaces them.
ConfigData& ConfigManager::General() { return Table(OTAData::GeneralConfigFile); }
ConfigData& ConfigManager::OtherIncomes() { return Table(OTAData::OtherIncomesFile); }
// Rows are found by the bare key text: one whose "hoursAway" is "8" has the id "8", not
// "HoursAway8".
ConfigData& ConfigManager::WakeRewards() { return Table(OTAData::WakeRewardsFile); }
ConfigData& ConfigManager::Items() { return Table(OTAData::ItemsFile); }
ConfigData& ConfigManager::DeprecatedItems() { return Table(OTAData::DeprecatedItemsFile); }
ConfigData& ConfigManager::CalendarRewardItems() { return Table(OTAData::CalendarRewardItemsFile); }
ConfigData& ConfigManager::Levels() { return Table(OTAData::LevelsFile); }
ConfigData& ConfigManager::FutureLevels() { return Table(OTAData::FutureLevelsFile); }
ConfigData& ConfigManager::HCStore() { return Table(OTAData::HCStoreFile); }
ConfigData& ConfigManager::OutOfMovesPrices() { return Table(OTAData::OutOfMovesPrices); }
ConfigData& ConfigManager::TutorialMappings() { return Table(OTAData::TutorialMappings); }
ConfigData& ConfigManager::TutorialDefinitions() { return Table(OTAData::TutorialDefinitions); }
ConfigData& ConfigManager::TutorialTriggers() { return Table(OTAData::TutorialTriggers); }
ConfigData& ConfigManager::AssetBundleTriggers() { return Table(OTAData::AssetBundleTriggers); }
ConfigData& ConfigManager::VideoAdsRewards() { return Table(OTAData::VideoAdsRewards); }
ConfigData& ConfigManager::Notifications() { return Table(OTAData::NotificationsFile); }
ConfigData& ConfigManager::ChangelogVersions() { return Table(OTAData::ChangelogVersionsFile); }
ConfigData& ConfigManager::EndOfContentRewards() { return Table(OTAData::EndOfContentRewardsFile); }
ConfigData& ConfigManager::EndOfContentLevels() { return Table(OTAData::EndOfContentLevelsFile); }
ConfigData& ConfigManager::EndOfContentFutureLevels() { return Table(OTAData::EndOfContentFutureLevelsFile); }
ConfigData& ConfigManager::EndOfContentConfiguration() { return Table(OTAData::EndOfContentConfigurationFile); }
ConfigData& ConfigManager::DailyRewards() { return Table(OTAData::DailyRewardsFile); }
ConfigData& ConfigManager::SCPerLevel() { return Table(OTAData::SCPerLevelFile); }
ConfigData& ConfigManager::SpecialOffers() { return Table(OTAData::SpecialOffers); }
ConfigData& ConfigManager::CustomOffers() { return Table(OTAData::CustomOffers); }
// The bucket tables are all keyed by "level", so an id such as "5" may occur in each of them; ids
// are unique only within one table.
ConfigData& ConfigManager::LevelBucketOne() { return Table(OTAData::LevelBucketOne); }
ConfigData& ConfigManager::LevelBucketTwo() { return Table(OTAData::LevelBucketTwo); }
ConfigData& ConfigManager::LevelBucketThree() { return Table(OTAData::LevelBucketThree); }
ConfigData& ConfigManager::LevelBucketFour() { return Table(OTAData::LevelBucketFour); }
ConfigData& ConfigManager::LevelsBrimora() { return Table(OTAData::LevelsBrimoraFile); }
ConfigData& ConfigManager::EventInstanceCalendar() { return Table(OTAData::EventCalendarFile); }
ConfigData& ConfigManager::EventNameData() { return Table(OTAData::EventNameDataFile); }
// Keyed by two attributes, so a lookup needs both, joined as in "Spring_12".
ConfigData& ConfigManager::EventLevels() { return Table(OTAData::EventLevelsFile); }
ConfigData& ConfigManager::EventFutureLevels() { return Table(OTAData::EventFutureLevelsFile); }
ConfigData& ConfigManager::EventKeyCollectionRewards() { return Table(OTAData::EventKeyCollectionRewardsFile); }
ConfigData& ConfigManager::CalendarRewardsOne() { return Table(OTAData::CalendarRewardsOneFile); }
ConfigData& ConfigManager::CalendarRewardsTwo() { return Table(OTAData::CalendarRewardsTwoFile); }
ConfigData& ConfigManager::CalendarRewardsThree() { return Table(OTAData::CalendarRewardsThreeFile); }
ConfigData& ConfigManager::CalendarRewardsFour() { return Table(OTAData::CalendarRewardsFourFile); }

// Both the first parse in `OnWake` and the handler of `DataLoaded`. Handlers of
// `OnValuesInitialized` run after those of `OnTablesParsed`; a direct call of `UpdateValues`
// raises only the latter.
void ConfigManager::InitValues() {
    UpdateValues();
    OnValuesInitialized.Raise();
}

void ConfigManager::UpdateValues() {
    for (const auto& [fileId, primaryKey, prefix] : tableSources) {
        // A file that is not loaded gives an empty text, which `Init` refuses: that table keeps
        // its earlier rows and the loop goes on to the next.
        Table(fileId).Init(StaticDataManager::Instance()->GetData(fileId), primaryKey, prefix);
    }
    // Raised once, after the loop, so that a handler which reads several tables does not meet a
    // pass half done.
    OnTablesParsed.Raise();
}

void ConfigManager::Destroy() {
    // The singleton may be gone by the time this runs, so its existence is asked before it is
    // used.
    if (StaticDataManager::Exists())
        StaticDataManager::Instance()->DataLoaded.Unsubscribe(this, &ConfigManager::InitValues);
}

void ConfigManager::OnWake() {
    // A load that finished before this component woke has already raised its event, so its data is
    // parsed here. Otherwise the first parse waits for `DataLoaded`.
    if (StaticDataManager::Instance()->IsDataReady()) InitValues();
    StaticDataManager::Instance()->DataLoaded.Subscribe(this, &ConfigManager::InitValues);
}
