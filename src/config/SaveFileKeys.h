/*
 * Keeps the texts of shared save keys in one place, so that the module that writes a value and the
 * one that reads it agree on the key. The texts are part of the saved data: after a change to one,
 * a value stored under the old text is no longer found by the new one.
 */
#pragma once

/// The save keys that more than one module uses.
namespace GameConstants::SaveFileKeys {
inline constexpr char LastShopTab[] = "lastShopTab";
inline constexpr char LastShopRoomIndex[] = "lastShopRoomIndex";
// Capitals differ from key to key, as in "Sound" beside "lastShopTab". Evening them out would
// change the keys.
inline constexpr char Sound[] = "Sound";
inline constexpr char Music[] = "Music";
inline constexpr char NumItemPurchased[] = "NumItemPurchased";
inline constexpr char NumItemStorage[] = "NumItemStorage";
inline constexpr char NumItemSold[] = "NumItemSold";
inline constexpr char PlayerAge[] = "playerAge";
inline constexpr char LastLevelOutOfLives[] = "LastLevelOutOfLives";
inline constexpr char NumIAP[] = "NumIAP";
inline constexpr char AcceptedNotificationPrompt[] = "AcceptedNotificationPrompt";
inline constexpr char CurrentTutorial[] = "CurrentTutorial";
inline constexpr char NbrVideoAdsWatched[] = "nbrVideoAdsWatched";
inline constexpr char TimeLastVideoAdWatched[] = "timeLastVideoAdWatched";
// The type and the amount are stored under two keys, so code that sets or clears one has to
// consider the other.
inline constexpr char UnclaimedVideoRewardType[] = "unclaimedVideoRewardType";
inline constexpr char UnclaimedVideoRewardAmount[] = "unclaimedVideoRewardAmount";
inline constexpr char LifetimeSpending[] = "lifetimeSpending";
inline constexpr char WinStreak[] = "winStreak";
inline constexpr char LoseStreak[] = "loseStreak";
inline constexpr char NumLevelsAbandoned[] = "numLevelsAbandoned";
inline constexpr char NumLevelsPlayed[] = "numLevelsPlayed";
inline constexpr char CurrentCustomOfferId[] = "currentCustomOfferId";
inline constexpr char CurrentCustomOfferStartTime[] = "currentCustomOfferStartTime";
inline constexpr char CurrentCustomOfferIsOnCooldown[] = "currentCustomOfferIsOnCooldown";
inline constexpr char ItemsPurchasedPrefabIds[] = "itemsPurchasedPrefabIds";
inline constexpr char HasFailedLastLevelPlayed[] = "hasFailedLastLevelPlayed";
inline constexpr char HasSeenTeaserDoor[] = "hasSeenTeaserDoor";
inline constexpr char SavedCooldown[] = "SavedCooldown";
inline constexpr char FirstLogin[] = "firstLogin";
}  // namespace GameConstants::SaveFileKeys
