#pragma once

#include "data/ConfigData.h"
#include "engine/world/Component.h"

/// Owns the configuration tables, and parses them again whenever the data files change.
class ConfigManager : public Component {
public:
    /// After every parse. The managers that keep copies of table contents rebuild them here, in the order in which the
    /// application has subscribed them.
    static inline Event<> OnTablesParsed;
    /// After a parse that new data files caused; for analytics.
    static inline Event<> OnValuesInitialized;

    // A table is empty before the first parse, and stays the same object through every later one.
    static ConfigData& General();
    static ConfigData& OtherIncomes();
    static ConfigData& WakeRewards();
    static ConfigData& Items();
    static ConfigData& DeprecatedItems();
    static ConfigData& CalendarRewardItems();
    static ConfigData& Levels();
    static ConfigData& FutureLevels();
    static ConfigData& HCStore();
    static ConfigData& OutOfMovesPrices();
    static ConfigData& TutorialMappings();
    static ConfigData& TutorialDefinitions();
    static ConfigData& TutorialTriggers();
    static ConfigData& AssetBundleTriggers();
    static ConfigData& VideoAdsRewards();
    static ConfigData& Notifications();
    static ConfigData& ChangelogVersions();
    static ConfigData& EndOfContentRewards();
    static ConfigData& EndOfContentLevels();
    static ConfigData& EndOfContentFutureLevels();
    static ConfigData& EndOfContentConfiguration();
    static ConfigData& DailyRewards();
    static ConfigData& SCPerLevel();
    static ConfigData& SpecialOffers();
    static ConfigData& CustomOffers();
    static ConfigData& LevelBucketOne();
    static ConfigData& LevelBucketTwo();
    static ConfigData& LevelBucketThree();
    static ConfigData& LevelBucketFour();
    static ConfigData& LevelsBrimora();
    static ConfigData& EventInstanceCalendar();
    static ConfigData& EventNameData();
    static ConfigData& EventLevels();
    static ConfigData& EventFutureLevels();
    static ConfigData& EventKeyCollectionRewards();
    static ConfigData& CalendarRewardsOne();
    static ConfigData& CalendarRewardsTwo();
    static ConfigData& CalendarRewardsThree();
    static ConfigData& CalendarRewardsFour();

    void InitValues();
    static void UpdateValues();
    /// Stops following the data files.
    void Destroy();

private:
    void OnWake() override;
};
