#pragma once

#include <array>
#include <memory>
#include <set>

#include "config/GameConstants.h"
#include "core/singletons/SingletonBehaviour.h"
#include "economy/rewards/Rewards.h"
#include "economy/rooms/BuildingEntryList.h"
#include "economy/rooms/ItemCatalogue.h"
#include "economy/rooms/RoomSelection.h"
#include "economy/tables/CharacterTables.h"
#include "economy/tables/LevelEntryList.h"
#include "economy/tables/OutOfMovesPrices.h"
#include "economy/tables/StarTables.h"
#include "services/analytics/AnalyticModuleBase.h"

class Button;
class Label;
class LevelData;
class LivesController;

/// The player's progress, and the one writer of it into the save, through `SavedFields`; `hub/` has a source file for
/// each concern.
class GameManager : public SingletonBehaviour<GameManager> {
public:
    using Location = AnalyticModuleBase::Location;
    using Powerups = GameConstants::Powerups;
    using LevelEntry = LevelEntryList::LevelEntry;
    using LevelRewardList = ::LevelRewardList;
    using Rewards = ::Rewards;
    using StarUnlockRewards = ::StarUnlockRewards;
    using StarsByRoom = std::map<int, int>;

    NAMED_MEMBER_ENUM(LevelContext, Default, EndOfContent, Event);
    NAMED_MEMBER_ENUM(LevelBucket, Current, EOC, Future, EOCFuture, Brimora, Bucket1, Bucket2, Bucket3, Bucket4);

    static constexpr int maxBalance = 1'000'000;

    static void Describe(TypeBuilder<GameManager>& type);
    /// Scales drag distances to an 800 by 600 screen; fixed at its first use.
    static Vec3 GlobalScale();

    /// Raised by the room screen as it wakes.
    Event<> OnEnterRoom;
    /// At the end of every `InitGame`.
    Event<> OnLoaded;
    Event<> OnWillLoadGameLevel;
    Event<> OnHardCurrencyUpdate;

    // Set-up here, and saving in `hub/Saving.cpp`.

    /// Reads the player's state and sets up the loaded room, if any. The tables must have been read.
    void InitGame();
    /// Goes to the title and wipes the save there, so that no room or level sees it happen.
    void StartOver();
    /// Rebuilds what is kept of the configuration tables.
    void UpdateOTAValues();
    /// False from the request for a room until that room is set up.
    bool IsLoaded() const { return isLoaded; }
    /// Has the state copied into the save on the next frame without a scene load.
    void SetDirty();
    void TouchSavefile() { SetDirty(); }
    /// When a saved value is read: with the rest of the state, or once as the hub wakes.
    enum class SavedMoment { WithTheState, AtWake };
    /// One value of the player's state in the save. Its loading and its saving are both made from `SavedFields`, so
    /// that they cannot drift apart.
    struct SavedField;
    /// In the order in which they are copied into the save.
    static std::vector<SavedField>& SavedFields();
    /// Copies the state into the save now; the save manager writes the file.
    void SavePlayerPrefs();
    const std::string& PreviousAppVersion() const { return previousAppVersion; }
    static bool IsUnder13();
    static bool IsPayingUser();

    // Currencies and boosters, in `hub/Balances.cpp`. A negative amount spends; whether the player can pay is for the
    // caller to check.

    int Coins() const { return playerCoins; }
    void SetCoins(std::int64_t coins);
    int HardCurrency() const { return hardCurrency; }
    void SetHardCurrency(std::int64_t crystals);
    void AddCoins(int amount, const std::string& reason, int quantity = 1, const std::string& custom = {});
    void AddHardCurrency(int amount, const std::string& reason, int quantity = 1, bool isBought = false);
    void SetDebugCoins(int coins) { SetCoins(coins); }
    void SetDebugHardCurrency(int crystals) { SetHardCurrency(crystals); }

    void AddPowerups(Powerups powerup, int number, Location location, bool wasBought);
    void UsePowerups(Powerups powerup);
    bool HasPowerups(Powerups powerup) const { return GetNumPowerups(powerup) > 0; }
    int GetNumPowerups(Powerups powerup) const;

    // Rewards, in `hub/Grants.cpp`.

    /// With `isPlayingVFX`, currency given in a room arrives as pickups.
    void GiveReward(RewardType type, int amount, Location location, const std::string& reason, bool isPlayingVFX,
                    bool isBought, const std::string& itemPrefabId = {});
    void GiveRewards(const Rewards& rewards, Location location, const std::string& reason, bool isPlayingVFX,
                     bool isBought);
    /// What the pickups are worth that were granted and not yet collected.
    int GroundCoins() const { return groundCoins; }
    void SetGroundCoins(int value) { Store(groundCoins, value); }
    int GroundCrystals() const { return groundCrystals; }
    void SetGroundCrystals(int value) { Store(groundCrystals, value); }
    /// Credits the pickups that no longer lie in a room nor wait for one.
    void CleanupGroundRewards();
    /// Flies a few crystals to their counter; grants nothing.
    static void RewardTweenerVFX(int amount);

    // Levels, in `hub/Levels.cpp`.

    /// The next level to play; one past the last when all are won.
    int Level() const { return playerLevel; }
    void SetLevel(int level);
    bool HasCompletedAllNormalLevels() const;
    LevelContext CurrentLevelContext() const { return currentLevelContext; }
    void SetCurrentLevelContext(LevelContext context) { currentLevelContext = context; }
    LevelBucket CurrentLevelBucket() const { return currentLevelBucket; }
    void SetCurrentLevelBucket(LevelBucket bucket) { currentLevelBucket = bucket; }
    void LoadLevelData();
    const LevelEntry& GetCurrentLevel();
    int GetCurrentLevelNum() const;
    std::string GetLevelName() const;
    std::string GetLevelType() const;
    int GetMaxNumColors();
    const std::string& GetLevelData() { return GetCurrentLevel().layout; }
    const std::string& GetLevelSpawners() { return GetCurrentLevel().spawners; }
    const std::string& GetEligibleSpawners() { return GetCurrentLevel().eligibleSpawners; }
    const std::string& GetLevelWin() { return GetCurrentLevel().win; }
    const std::string& GetLevelLose() { return GetCurrentLevel().lose; }
    const std::string& GetLevelReward() { return GetCurrentLevel().reward; }
    const std::string& GetLevelSpecials() { return GetCurrentLevel().specials; }
    const std::string& GetLevelAvatar() { return GetCurrentLevel().avatar; }
    const std::string& GetLevelPowerupsMatchGoal() { return GetCurrentLevel().powerupsMatchGoal; }
    const std::shared_ptr<const LevelData>& CurrentLevelData() const { return currentLevelData; }
    /// Puts a level that is in no table in place of the current one, until the next `UpdateCurrentLevelData`.
    void SetCurrentLevelData(std::shared_ptr<const LevelData> level) { currentLevelData = std::move(level); }
    void UpdateCurrentLevelData();

    // Scenes, in `hub/Navigation.cpp`.

    static bool IsInScene(std::string_view sceneName) { return Scenes::IsLoaded(sceneName); }
    static bool IsInCastle() { return IsInScene(GameConstants::Scenes::ROOM_MENU); }
    static bool IsInSplash() { return IsInScene(GameConstants::Scenes::SPLASH); }
    static bool IsInGame() { return IsInScene(GameConstants::Scenes::GAME); }
    static bool IsInDoors() { return IsInScene(GameConstants::Scenes::DOORS); }
    /// The last scene loaded was no room.
    bool IsInMatch3() const { return isInMatch3; }
    const std::string& LastCastleScene() const { return lastCastleScene; }
    void SetLastCastleScene(std::string scene);
    void LoadCastleScene(std::string scene);
    void ReLoadCastleScene() { LoadCastleScene(lastCastleScene); }
    void LoadGameScene(LevelContext context);
    /// Plays the current level data as it stands.
    void LoadGameScene();
    void LoadSplashScene();
    void LoadDoorsScene();

    // Rooms, stars and beauty, in `hub/Stars.cpp`. A room's index counts from 0 and its number from 1, in the order
    // of `RoomScenes`.

    const std::vector<std::string>& RoomScenes() const { return roomScenes; }
    RoomSelection& Rooms() { return *roomSelection; }
    int CurrentRoomIndex() const { return roomSelection->IndexOf(lastCastleScene); }
    int NumUnlockedRooms() const { return numUnlockedRooms; }
    void SetNumUnlockedRooms(int count) { Store(numUnlockedRooms, count); }
    /// The number of the room that is still to be announced, or 0.
    int NewRoomToUnlock() const { return newRoomToUnlock; }
    void SetNewRoomToUnlock(int roomNumber) { Store(newRoomToUnlock, roomNumber); }
    int Beauty() const { return beauty; }
    int Stars() const { return stars; }
    /// Waits for the beauty meter if that is locked.
    void CalculateCurrentRoomBeauty();
    /// What a development build's debug menu adds to a room's beauty, by room scene; none elsewhere.
    static inline std::function<int(const std::string& scene)> debugBeautyOffset;
    static int CalculateBuildingsBeauty(const BuildingEntryList& buildings);
    int CalculateRoomStars(std::string_view sceneName, int roomBeauty) const;
    int GetBeautyToUnlockStarForRoom(int roomNumber, int star) const;
    int GetStarsUnlockedWithBeautyForRoom(int roomNumber, int roomBeauty) const;
    int GetStarsToUnlockRoom(int roomNumber) const;
    int GetNumRoomsUnlockedForStars(int starCount) const;
    /// By room index, then star.
    const std::vector<std::vector<StarUnlockRewards>>& StarAndRoomUnlockRewards() const { return starRewards; }
    /// A star that the table lacks is logged and pays nothing.
    StarUnlockRewards GetStarUnlockRewards(int roomNumber, int star) const;
    // These two have an entry for every room index.
    const StarsByRoom& MaxNumberStarPerRoom() const { return maxNumberStarPerRoom; }
    const StarsByRoom& RewardedNumberStarPerRoom() const { return rewardedNumberStarPerRoom; }
    void UpdateMaxNumberStarsPerRoom(int roomIndex, int starCount);
    void UpdateRewardedNumberStarsPerRoom(int roomIndex, int starCount);
    bool IsRoomDusted() const { return dustedRooms.contains(lastCastleScene); }
    void DustRoom();
    void ShowStarObjective();

    // The catalogue, and the items placed in the open room, in `hub/PlacedItems.cpp`.

    const ItemCatalogue& Items() const { return items; }
    const std::vector<ShopObject>& SortedItemList() const { return items.SortedItemList(); }
    const std::map<std::string, CharacterObject>& SceneCharacters() const { return items.SceneCharacters(); }
    void LoadShopItems();
    const BuildingEntryList& CreatedBuildings() const { return createdBuildings; }
    void SaveCreatedBuildings();
    /// Hands out an id; none is ever given twice.
    int NextBuildingID();
    void AddBuildable(PlacedItem& item);
    void UpdateBuildable(const PlacedItem& item);
    void RemoveBuildable(const PlacedItem& item);
    /// Destroys the item as well.
    bool RemoveBuilding(int uid);
    /// Whether other items stand on it.
    bool HasChildBuildings(int uid) const;
    // The lists of `ItemInventory`, as JSON.
    const std::string& RawNewItemData() const { return rawNewItemData; }
    void SetRawNewItemData(std::string json) { Store(rawNewItemData, std::move(json)); }
    const std::string& RawInventoryItemData() const { return rawInventoryItemData; }
    void SetRawInventoryItemData(std::string json) { Store(rawInventoryItemData, std::move(json)); }

    // Tables kept for the characters and the lose offer, read by `tables/`.

    const std::vector<StoryInfo>& StoryInfoData() const { return storyInfos; }
    /// Of the data files that the tables held now were read from; empty before they are first read.
    std::optional<int> TablesRevision() const { return recordFilesRevision; }
    const std::vector<StoryCooldown>& StoryCooldownData() const { return storyCooldowns; }
    const std::vector<WakeReward>& WakeRewards() const { return wakeRewards; }
    int MinSleepTimeInHours() const;
    /// By rising purchase number.
    const std::vector<OutOfMovesPrices>& OutOfMovesPriceList() const { return outOfMovesPrices; }

    // Coming and going, in `hub/Login.cpp`; moments are game time.

    std::int64_t LastLogin() const { return lastLogin; }
    void SetLastLogin(std::int64_t time) { Store(lastLogin, time); }
    std::int64_t LastLoginEvent() const { return lastLoginEvent; }
    void SetLastLoginEvent(std::int64_t time) { Store(lastLoginEvent, time); }
    bool NewLogIn() const { return newLogIn; }
    /// Seconds between the last run and this one.
    int AwayTime() const { return awayTime; }
    /// By item id, the longest absence in seconds since each character last woke.
    const std::map<std::string, int>& CharactersAwayTime() const { return charactersAwayTime; }
    void SetCharacterAwayTime(const std::string& prefabID, int seconds) {
        Store(charactersAwayTime[prefabID], seconds);
    }
    void UpdateCharactersAwayTime(int seconds);
    void CheckLoginEvent();
    static bool IsInHappyHourCapTimePeriod();
    void UpdateLogin() { newLogIn = true; }
    /// Reschedules the notifications and writes the save file.
    void UpdateLogout();

    // The room's display, kept up here.

    void UpdateLifeVisual();
    void UpdatePlayButton();
    static void UpdateTeaserDoorStatus();
    void ShowInputBlocker();
    void HideInputBlocker();

    /// Kept for the room camera.
    bool isPinching = false;

private:
    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        SetDirty();
    }

    void OnSingletonAwake() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { UpdateLogout(); }
    void OnSceneLoadedEvent();

    void ResetSaveGame();
    void PrepareRoom();
    void BindHud();
    void EnterRoom();
    void LoadRecordFiles();
    void LoadPlayerPrefs();
    void LoadSavedFields(SavedMoment moment);
    template <int booster>
    static SavedField BoosterField(std::string_view key, std::string_view startingCount);
    void LoadRoomRecords();
    void SaveRoomRecords() const;
    void ChangePowerups(Powerups powerup, std::int64_t change);
    void LoadBuildings();
    std::set<std::string> RevealedCharacters() const;
    void CloseRoom();
    bool EraseBuilding(int uid);
    void CalculateCurrentRoomBeautyHelper();
    void ReimburseDeletedItems();
    static void OfferHappyHour(int secondsAway);
    std::vector<std::string> CastleBundles(const std::string& scene) const;

    // Set in the boot scene.
    std::vector<std::string> roomScenes;
    Ref<SceneObject> inputBlocker;

    // Saved.
    int playerCoins = 0;
    int hardCurrency = 0;
    int groundCoins = 0;
    int groundCrystals = 0;
    int playerLevel = 1;
    int numUnlockedRooms = 1;
    int newRoomToUnlock = 0;
    /// In the order of `Powerups`.
    std::array<int, 4> powerupCounts{};
    std::string rawNewItemData;
    std::string rawInventoryItemData;
    int nextBuildingID = 1;
    std::string lastCastleScene;
    StarsByRoom maxNumberStarPerRoom;
    StarsByRoom rewardedNumberStarPerRoom;
    std::set<std::string> dustedRooms;
    std::map<std::string, int> charactersAwayTime;
    std::int64_t lastLogin = 0;
    std::int64_t lastLoginEvent = 0;
    BuildingEntryList createdBuildings;
    /// The save key of the room that `createdBuildings` belongs to; empty while it belongs to none.
    std::string buildingPlayerPrefName;

    // Tables.
    std::map<LevelBucket, LevelEntryList> levelBuckets;
    ItemCatalogue items;
    std::vector<std::vector<int>> roomStarUnlocks;
    std::vector<RoomUnlockData> roomUnlockList;
    std::vector<std::vector<StarUnlockRewards>> starRewards;
    std::vector<StoryInfo> storyInfos;
    std::vector<StoryCooldown> storyCooldowns;
    std::vector<WakeReward> wakeRewards;
    std::vector<OutOfMovesPrices> outOfMovesPrices;
    /// Of the data files when the tables that each room entry needs were last read from them.
    std::optional<int> recordFilesRevision;

    std::string defaultScene = GameConstants::Scenes::GRAND_STAIRCASE;
    std::optional<RoomSelection> roomSelection;
    LevelContext currentLevelContext = LevelContext::Default;
    LevelBucket currentLevelBucket = LevelBucket::Current;
    std::shared_ptr<const LevelData> currentLevelData;
    std::string previousAppVersion;
    int beauty = 0;
    int stars = 0;
    int awayTime = 0;
    /// The fields do not hold the player's state yet, so they must not reach the save.
    bool isLoading = true;
    bool isDirty = false;
    bool doingSetup = true;
    bool shouldLoadBuildables = false;
    bool isLoaded = false;
    bool isInMatch3 = false;
    bool newLogIn = true;

    Ref<Label> coinText;
    Ref<Label> hardCurrencyText;
    Ref<LivesController> lifeController;
    Ref<Button> playButton;
};
