/*
 * Gives code one shared spelling for the ids by which static data is looked up. Each constant is a
 * plain character array fixed at compile time, and being inline it is one object across the whole
 * program. The compiler checks the constant's name but not the text in it, so a changed text has
 * to match the data it refers to.
 */
#pragma once

/// The ids of the static data files.
namespace GameConstants::OTAData {
inline constexpr char CharactersFile[] = "characters";
inline constexpr char ItemsFile[] = "items";
inline constexpr char LevelsFile[] = "levels";
// The future and end-of-content variants are ids in their own right, not suffixes put on at run
// time: "levels", "futureLevels", "endOfContentLevels" and "endOfContentFutureLevels" are four
// separate texts.
inline constexpr char FutureLevelsFile[] = "futureLevels";
inline constexpr char EndOfContentLevelsFile[] = "endOfContentLevels";
inline constexpr char EndOfContentFutureLevelsFile[] = "endOfContentFutureLevels";
inline constexpr char LevelRewardsFile[] = "levelRewards";
inline constexpr char EndOfContentLevelRewardsFile[] = "endOfContentLevelRewards";
inline constexpr char RoomUnlocksFile[] = "roomUnlocks";
inline constexpr char StarUnlocksFile[] = "starUnlocks";
inline constexpr char StoryInfosFile[] = "storyInfos";
inline constexpr char StoryCooldownFile[] = "storyCooldown";
inline constexpr char GeneralConfigFile[] = "generalConfig";
inline constexpr char OtherIncomesFile[] = "otherIncomes";
inline constexpr char StarUnlockRewardsFile[] = "starUnlockRewards";
inline constexpr char HCStoreFile[] = "hcStore";
inline constexpr char WakeRewardsFile[] = "wakeRewards";
inline constexpr char OutOfMovesPrices[] = "outOfMovesPrices";
inline constexpr char TutorialMappings[] = "tutorialMappings";
inline constexpr char TutorialTriggers[] = "tutorialTriggers";
inline constexpr char TutorialDefinitions[] = "tutorialDefinitions";
// Starts with a capital, unlike the other texts here, so an exact comparison with "empty" fails.
inline constexpr char RemoteEmptyTag[] = "Empty";
inline constexpr char AssetBundleTriggers[] = "assetBundleTriggers";
inline constexpr char VideoAdsRewards[] = "videoAdsRewards";
inline constexpr char NotificationsFile[] = "notifications";
inline constexpr char ChangelogVersionsFile[] = "changelogVersions";
inline constexpr char DeprecatedItemsFile[] = "deprecatedItems";
inline constexpr char EndOfContentRewardsFile[] = "endOfContentRewards";
inline constexpr char EndOfContentConfigurationFile[] = "endOfContentConfiguration";
inline constexpr char DailyRewardsFile[] = "dailyRewards";
inline constexpr char SCPerLevelFile[] = "scPerLevel";
inline constexpr char SpecialOffers[] = "specialOffers";
inline constexpr char CustomOffers[] = "customOffers";
// The bucket ids are written with underscores and a spelled-out number, so they can't be built
// from a numeric index such as 1 without a mapping to "one".
inline constexpr char LevelBucketOne[] = "level_bucket_one";
inline constexpr char LevelBucketTwo[] = "level_bucket_two";
inline constexpr char LevelBucketThree[] = "level_bucket_three";
inline constexpr char LevelBucketFour[] = "level_bucket_four";
inline constexpr char LevelsBrimoraFile[] = "levels_brimora";
inline constexpr char Localization[] = "localization";
inline constexpr char EventCalendarFile[] = "eventCalendar";
inline constexpr char EventNameDataFile[] = "eventNameData";
inline constexpr char EventLevelsFile[] = "eventLevels";
inline constexpr char EventFutureLevelsFile[] = "eventFutureLevels";
inline constexpr char EventLevelRewardsFile[] = "eventLevelRewards";
inline constexpr char EventKeyCollectionRewardsFile[] = "eventKeyCollectionRewards";
// The text doesn't follow the constant's name here: CalendarRewardsOneFile is
// "calendar_bucket_one". Use the constant rather than deriving the id from its name.
inline constexpr char CalendarRewardsOneFile[] = "calendar_bucket_one";
inline constexpr char CalendarRewardsTwoFile[] = "calendar_bucket_two";
inline constexpr char CalendarRewardsThreeFile[] = "calendar_bucket_three";
inline constexpr char CalendarRewardsFourFile[] = "calendar_bucket_four";
inline constexpr char CalendarRewardItemsFile[] = "calendarRewardItems";
}  // namespace GameConstants::OTAData
