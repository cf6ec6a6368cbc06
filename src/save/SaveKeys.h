#pragma once

#include "config/SaveFileKeys.h"
#include "save/SavedKey.h"
#include "save/SavedKeyFamily.h"

/// The saved values that the modules around the player's state write, each with its type and default. The player's
/// state itself is saved from the table of `GameManager::SavedFields`.
namespace SaveKeys {

namespace Keys = GameConstants::SaveFileKeys;

inline constexpr SavedRange count{0};
inline constexpr SavedType json{SavedType::Kind::JsonText};

// Values of the player's state that are also written on their own, at once.
inline const SavedKey<int> NextBuildingID{"nextBuildingID", 1, TypeOfSaved<int>(count)};
inline const SavedKey<std::string> LastCastleScene{"lastCastleScene"};

// The level and its results.
inline const SavedKey<int> NumLevelsPlayed{Keys::NumLevelsPlayed, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> NumLevelsAbandoned{Keys::NumLevelsAbandoned, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> WinStreak{Keys::WinStreak, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> LoseStreak{Keys::LoseStreak, 0, TypeOfSaved<int>(count)};
inline const SavedKey<bool> HasFailedLastLevelPlayed{Keys::HasFailedLastLevelPlayed};

// The rooms, the shop and the editor.
inline const SavedKey<int> NumItemPurchased{Keys::NumItemPurchased, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> NumItemStorage{Keys::NumItemStorage, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> NumItemSold{Keys::NumItemSold, 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> LastShopTab{Keys::LastShopTab};
inline const SavedKey<int> LastShopRoomIndex{Keys::LastShopRoomIndex};
inline const SavedKey<bool> HasSeenTeaserDoor{Keys::HasSeenTeaserDoor};
inline const SavedKey<std::string> SavedCooldown{Keys::SavedCooldown, "{}", json};
/// Under the star's event name and room, while its story is still to be told.
inline const SavedKeyFamily<bool> UntoldStory{"STAR_END0"};
/// The placed items of each room, under the room's scene.
inline const SavedKeyFamily<std::string> Buildings{"buildings", "", json};

// The player, the clock and the device. Moments are whole seconds in 64 bits, so that they run on past 2038.
inline const SavedKey<int> PlayerAge{Keys::PlayerAge, 1};
inline const SavedKey<int> AgeGateValue{"AgeGateValue", -1};
inline const SavedKey<std::string> FirstInstalledVersion{"FirstInstalledVersion"};
inline const SavedKey<std::string> LastVersion{"LastVersion", "0.0.0"};
inline const SavedKey<int> MapIndex{"Summer", 0, TypeOfSaved<int>(count)};
inline const SavedKey<std::int64_t> FirstLogin{Keys::FirstLogin};
inline const SavedKey<bool> Sound{Keys::Sound, true};
inline const SavedKey<bool> Music{Keys::Music, true};
inline const SavedKey<bool> AcceptedNotificationPrompt{Keys::AcceptedNotificationPrompt};
inline const SavedKey<std::int64_t> LastTimeAskNotification{"LastTimeAskNotification"};
inline const SavedKey<std::int64_t> HappyHourTimePeriod{"HappyHourTimePeriod"};
inline const SavedKey<int> HappyHourNumTimePeriod{"HappyHourNumTimePeriod", 0, TypeOfSaved<int>(count)};

// Lives.
inline const SavedKey<int> Lives{"Lives", 0, TypeOfSaved<int>(count)};
inline const SavedKey<std::string> LivesTime{"LivesTime", "", TypeOfSaved<std::int64_t>()};
inline const SavedKey<int> LivesSpeedUpSpeed{"LivesSpeedUpSpeed", 1};
inline const SavedKey<std::int64_t> LivesSpeedUpStartTime{"LivesSpeedUpStartTime"};
inline const SavedKey<int> LivesSpeedUpDuration{"LivesSpeedUpDuration"};
inline const SavedKey<std::int64_t> UnlimitedLivesTime{"UnlimitedLivesTime"};
inline const SavedKey<std::int64_t> UnlimitedLivesBuyTime{"UnlimitedLivesBuyTime"};

// The store, the daily rewards, the changelog gift and the offers.
inline const SavedKey<float> LifetimeSpending{Keys::LifetimeSpending};
inline const SavedKey<std::string> PurchasedProducts{"PURCHASED_PRODUCTS"};
inline const SavedKey<bool> DailyRewardToClaim{"dailyRewardToClaim"};
inline const SavedKey<int> DaysReceivedDailyReward{"daysReceivedDailyReward", 0, TypeOfSaved<int>(count)};
inline const SavedKey<int> ConsecutiveDaysReceivedDailyReward{"consecutiveDaysReceivedDailyReward", 0,
                                                              TypeOfSaved<int>(count)};
inline const SavedKey<int> NumberClaimedRewardToday{"numberClaimedRewardToday", 0, TypeOfSaved<int>(count)};
inline const SavedKey<bool> FirstTimeDailyReward{"FirstTimeDailyReward", true};
inline const SavedKey<int> ChangelogVersion{"changelogVersion"};
inline const SavedKey<bool> FirstTimeUpdateApp{"FirstTimeUpdateApp", true};
inline const SavedKey<std::string> CurrentCustomOfferId{Keys::CurrentCustomOfferId};
inline const SavedKey<std::int64_t> CurrentCustomOfferStartTime{Keys::CurrentCustomOfferStartTime};
inline const SavedKey<bool> CurrentCustomOfferIsOnCooldown{Keys::CurrentCustomOfferIsOnCooldown, true};
inline const SavedKey<std::int64_t> CustomOfferPauseTime{"customOfferPauseTime"};
inline const SavedKey<bool> CustomOfferAutoPrompt{"customOfferAutoPrompt"};
/// "specialOffer_" and an offer's id with "_completed" or "_autoPrompted", or an index of the active list, alone or
/// with "_timeStart": texts, flags and moments under one prefix.
inline const SavedKeyFamily<std::string> SpecialOfferKeys{"specialOffer_"};

// The challenge after the last normal level.
inline const SavedKey<int> EndOfContentLevel{"endOfContentLevel", 0, TypeOfSaved<int>(count)};
inline const SavedKey<bool> DisplayedEndOfContentLevel{"displayedEndOfContentLevel", true};
inline const SavedKey<bool> DisplayedEndOfContentTimeWarning{"displayedEndOfContentTimeWarning"};
inline const SavedKey<bool> DisplayedEndOfContentFinished{"displayedEndOfContentFinished"};
inline const SavedKey<int> EndOfContentVersion{"endOfContentVersion", 1};
inline const SavedKey<int> LastEndOfContentRegularLevel{"lastEndOfContentRegularLevel"};
inline const SavedKey<std::string> EndOfContentReplayShuffledLevelMap{"endOfContentReplayShuffledLevelMap", "{}", json};

// The timed events: the state of each instance that the player has seen, by its id.
inline const SavedKey<std::string> ActiveEventsState{"activeEventsState", "{}", json};

// The login calendars.
inline const SavedKey<std::string> CurrentCalendarJson{"currentRewardsCalendarKey", "", json};
inline const SavedKey<int> RewardsCalendarLatestOrderIndex{"RewardsCalendarLatestOrderIndexKey"};
inline const SavedKey<std::int64_t> LastCalendarRewardActionTime{"LastCalendarRewardTimeKey"};
inline const SavedKey<std::string> OverrideCalendarBucketWithKey{"OverrideCalendarBucketWithKey"};

}  // namespace SaveKeys
