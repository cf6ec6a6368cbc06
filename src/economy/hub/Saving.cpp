#include "config/BuildInfo.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"

namespace {

/// In the order of `Powerups`.
constexpr struct {
    const char* saveKey;
    const char* startingCount;
} powerupKeys[] = {{"power1num", "POWERUP_START_1"},
                   {"power2num", "POWERUP_START_2"},
                   {"power3num", "POWERUP_START_3"},
                   {"power4num", "POWERUP_START_4"}};

std::string MaxStarsKey(int roomIndex) { return fmt::format("maxNumberStarRoom{}", roomIndex); }

std::string RewardedStarsKey(int roomIndex) { return fmt::format("rewardedNumberStarRoom{}", roomIndex); }

std::string DustedKey(const std::string& scene) { return "dustedRooms" + scene; }

template <class Value>
std::map<std::string, Value> ReadSavedMap(std::string_view key) {
    return TableReading::ReadSaved<std::map<std::string, Value>>(key, SaveManager::Instance()->GetString(key));
}

}  // namespace

void GameManager::SetDirty() {
    if (!isLoading) isDirty = true;
}

void GameManager::SetLastCastleScene(std::string scene) {
    lastCastleScene = std::move(scene);
    SaveManager::Instance()->SetString("lastCastleScene", lastCastleScene);
}

void GameManager::LoadPlayerPrefs() {
    isLoading = true;
    const SaveManager& save = *SaveManager::Instance();
    const ConfigData& general = ConfigManager::General();

    SetCoins(save.GetInt("coins", general.GetInt("SOFT_CURRENCY_START")));
    SetHardCurrency(save.GetInt("hardCurrency", general.GetInt("HARD_CURRENCY_START")));
    groundCoins = save.GetInt("groundCoins");
    groundCrystals = save.GetInt("groundCrystals");
    SetLevel(save.GetInt("level", 1));
    numUnlockedRooms = save.GetInt("numUnlockedRooms", 1);
    newRoomToUnlock = save.GetInt("newRoomToUnlock");
    for (std::size_t i = 0; i < powerupCounts.size(); ++i) {
        powerupCounts[i] = save.GetInt(powerupKeys[i].saveKey, general.GetInt(powerupKeys[i].startingCount));
    }
    LoadItemLists();
    nextBuildingID = save.GetInt("nextBuildingID", 1);
    TimeManager::Instance()->SetTimeWarp(save.GetInt("timeWarp"));
    LoadRoomRecords();
    charactersAwayTime = ReadSavedMap<int>("charactersAwayTime");
    NotificationsManager::Instance()->scheduledNotifications = ReadSavedMap<std::string>("scheduledNotifications");

    const std::string savedScene = save.GetString("lastCastleScene");
    SetLastCastleScene(roomSelection->IndexOf(savedScene) >= 0 ? savedScene : defaultScene);
    LoadBuildings();

    isDirty = false;
    isLoading = false;
}

void GameManager::LoadItemLists() {
    std::string newItems = SaveManager::Instance()->GetString("rawNewItemData");
    std::string storedItems = SaveManager::Instance()->GetString("rawInventoryItemData");
    if (newItems != rawNewItemData || storedItems != rawInventoryItemData) ItemInventory::ForgetLists();
    rawNewItemData = std::move(newItems);
    rawInventoryItemData = std::move(storedItems);
}

void GameManager::LoadRoomRecords() {
    const SaveManager& save = *SaveManager::Instance();
    maxNumberStarPerRoom.clear();
    rewardedNumberStarPerRoom.clear();
    dustedRooms.clear();
    for (int room = 0; room < std::ssize(roomScenes); ++room) {
        maxNumberStarPerRoom[room] = save.GetInt(MaxStarsKey(room));
        rewardedNumberStarPerRoom[room] = save.GetInt(RewardedStarsKey(room));
        if (save.GetBool(DustedKey(roomScenes[room]))) dustedRooms.insert(roomScenes[room]);
    }
}

void GameManager::SavePlayerPrefs() {
    if (isLoading) return;
    SaveManager& save = *SaveManager::Instance();

    save.SetInt("coins", playerCoins);
    save.SetInt("hardCurrency", hardCurrency);
    save.SetInt("groundCoins", groundCoins);
    save.SetInt("groundCrystals", groundCrystals);
    save.SetInt("level", playerLevel);
    save.SetInt("numUnlockedRooms", numUnlockedRooms);
    save.SetInt("newRoomToUnlock", newRoomToUnlock);
    for (std::size_t i = 0; i < powerupCounts.size(); ++i) save.SetInt(powerupKeys[i].saveKey, powerupCounts[i]);
    save.SetString("rawNewItemData", rawNewItemData);
    save.SetString("rawInventoryItemData", rawInventoryItemData);
    SaveRoomRecords();
    save.SetString("charactersAwayTime", ToJson(charactersAwayTime).Dump());
    save.SetString("scheduledNotifications", ToJson(NotificationsManager::Instance()->scheduledNotifications).Dump());
    SaveCreatedBuildings();
    save.SetInt("nextBuildingID", nextBuildingID);
    save.SetInt("lastLogin", lastLogin);
    save.SetInt("lastLoginEvent", lastLoginEvent);
    save.SetInt("timeWarp", TimeManager::Instance()->TimeWarp());
    save.SetString("appVersion", BuildInfo::AppVersionId());

    isDirty = false;
}

void GameManager::SaveRoomRecords() const {
    SaveManager& save = *SaveManager::Instance();
    for (const auto& [room, starCount] : maxNumberStarPerRoom) save.SetInt(MaxStarsKey(room), starCount);
    for (const auto& [room, starCount] : rewardedNumberStarPerRoom) save.SetInt(RewardedStarsKey(room), starCount);
    for (const std::string& scene : dustedRooms) save.SetBool(DustedKey(scene), true);
}
