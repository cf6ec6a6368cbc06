/*
 * Keeps a group's texts in a vector that is searched by key, and raises the change flags when a
 * store or a removal alters something. The names listed in CreateAll are what SaveData goes by to
 * find a key's group; the methods here do not check a key against them. Keys stay unique because
 * Store overwrites an entry that exists. Local changes and remote ones have separate flags, so
 * that each side can be brought up to date by itself.
 */
#include "save/SaveDataPartial.h"

#include <algorithm>

// A name belongs in one list only, as SaveData takes the first partial that has it. Tutorials and
// Default list nothing but must be present: SaveData falls back on them for unlisted keys, and
// without them its index would point past the end.
std::vector<SaveDataPartial> SaveDataPartial::CreateAll() {
    using enum SaveDataPartialType;
    // clang-format off
    return {
        {HighFreq, {
            "lastLogin", "lastLoginEvent", "appVersion", "REMOTE_TIME_STAMP", "coins", "rawNewItemData",
            "rawInventoryItemData", "hardCurrency", "groundCoins", "groundCrystals", "level", "power1num",
            "power2num", "power3num", "power4num", "lastCastleScene", "nextBuildingID", "SavedCooldown",
            "lastShopTab", "lastShopRoomIndex", "NumItemPurchased", "saveVersion", "Lives", "LivesTime",
            "nbrVideoAdsWatched", "timeLastVideoAdWatched", "FunnelStepIndex", "winStreak", "loseStreak",
            "changelogVersion", "consecutiveDaysReceivedDailyReward", "dailyRewardToClaim", "endOfContentLevel",
            "displayedEndOfContentLevel", "displayedEndOfContentFinished", "displayedEndOfContentTimeWarning",
            "NumItemStorage", "endOfContentVersion", "lastEndOfContentRegularLevel",
            "endOfContentReplayShuffledLevelMap", "activeEventsState", "itemsPurchasedPrefabIds"}},
        {SceneGS, {"buildingsENV_GS_Scene", "dustedRoomsENV_GS_Scene"}},
        {SceneQMR, {"buildingsENV_QMR_Scene", "dustedRoomsENV_QMR_Scene"}},
        {SceneDinr, {"buildingsENV_DINR_Scene", "dustedRoomsENV_DINR_Scene"}},
        {LowFreq, {
            "FirstInstalledVersion", "firstLogin", "isNewSave", "playerAge", "AgeGateValue", "maxNumberStarRoom0",
            "maxNumberStarRoom1", "maxNumberStarRoom2", "rewardedNumberStarRoom0", "rewardedNumberStarRoom1",
            "rewardedNumberStarRoom2", "charactersAwayTime", "scheduledNotifications", "CurrentTutorial",
            "numUnlockedRooms", "newRoomToUnlock", "Music", "Sound", "lastRateAppShown", "stopShowingRateApp",
            "LivesSpeedUpSpeed", "LivesSpeedUpStartTime", "LivesSpeedUpDuration", "UnlimitedLivesTime",
            "UnlimitedLivesBuyTime", "UnlimitedCheckTime", "AcceptedNotificationPrompt", "isPayingUser",
            "infiniteLivesEndTime", "unclaimedVideoRewardType", "unclaimedVideoRewardAmount", "lifetimeSpending",
            "upgradingFromVersion14", "customOfferPauseTime", "customOfferAutoPrompt", "inboxData"}},
        {Analytics, {}},
        {Tutorials, {}},
        {HappyHour, {"HappyHourTimePeriod", "HappyHourNumTimePeriod"}},
        {Local, {
            "REMOTE_VERSION", "FirstTimeNoLives", "FirstTimeDailyReward", "FirstTimeWakeUp", "FirstTimeUpdateApp",
            "LastTimeAskNotification", "LastVersion"}},
        {Debug, {"timeWarp"}},
        {Default, {}},
        {MailMessages, {"mailMessages_event", "mailMessages_other"}},
    };
    // clang-format on
}

// These keys belong to HighFreq in the live save. This partial has values of its own, so storing
// here leaves the live ones alone.
SaveDataPartial SaveDataPartial::FullProfile() {
    return {SaveDataPartialType::Default, {"coins", "level", "hardCurrency"}};
}

// The names are kept as views and not copied, so the text behind them must outlive the partial, as
// string literals do.
SaveDataPartial::SaveDataPartial(SaveDataPartialType type, std::initializer_list<std::string_view> dataNames)
    : type(type), dataNames(dataNames) {}

// The pointer leads into the vector, so it must not be kept across a Store, Remove or Clear.
const SavedText* SaveDataPartial::Find(std::string_view key) const {
    const auto entry = std::ranges::find(savedValues, key, &SavedValue::key);
    return entry == savedValues.end() ? nullptr : &entry->text;
}

void SaveDataPartial::Store(std::string_view key, SavedText text) {
    const auto entry = std::ranges::find(savedValues, key, &SavedValue::key);
    if (entry == savedValues.end()) {
        savedValues.push_back({std::string(key), std::move(text)});
        SetDirty();
    } else if (entry->text != text) {
        // Replaced in place, so the key keeps its position. A null and an empty text count as
        // different, and going from one to the other marks a change.
        entry->text = std::move(text);
        SetDirty();
    }
}

void SaveDataPartial::Remove(std::string_view key) {
    // Removing a key that is not there leaves the flags as they were.
    if (std::erase_if(savedValues, [key](const SavedValue& value) { return value.key == key; }) > 0) {
        SetDirty();
    }
}

// This is the one place that lowers the remote flag; SetLocalClean leaves it up.
void SaveDataPartial::Clear() {
    savedValues.clear();
    dirtyValuesLocal = false;
    dirtyValuesRemote = false;
}

void SaveDataPartial::SetDirty() {
    dirtyValuesLocal = true;
    // Storing "coins" in HighFreq raises both flags, while storing "LastVersion" in Local raises
    // the local one alone, so local data by itself never makes the save look due for sending.
    if (!IsLocalData()) {
        dirtyValuesRemote = true;
    }
}
