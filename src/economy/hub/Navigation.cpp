/*
 * Moves the player between the castle rooms, the match-3 level, the splash scene and the doors by
 * giving GameContext a list of scenes with the asset bundles they need. Each load first calls
 * UpdateInCastle(false) on the current RoomHost. OnSceneLoadedEvent handles the other end of the
 * trip: outside the castle it saves and closes the room's layout, and the shouldLoadBuildables
 * flag it clears there marks the next return to the castle.
 */
#include "board/level_text/LevelData.h"
#include "data/AssetBundleTriggersManager.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"

namespace {

namespace SceneNames = GameConstants::Scenes;

/// By room index.
constexpr const char* itemBundles[] = {"item_gs", "item_qmr", "item_dinr", "item_lib", "item_ktch"};

/// The furthest room of which the player can have an item.
int HighestRoomWithItems(const std::vector<ShopObject>& sortedItems, int playerLevel) {
    // Starting at 0 means that an empty list still yields the first room. The early exit below
    // relies on the list being in ascending order of levelUnlock.
    int highest = 0;
    for (const ShopObject& item : sortedItems) {
        if (item.levelUnlock >= playerLevel) break;
        highest = std::max(highest, item.GetShopRoomIndex());
    }
    return highest;
}

}  // namespace

void GameManager::LoadCastleScene(std::string scene) {
    isLoaded = false;
    RoomHost::Current().UpdateInCastle(false);
    // The order matters little to the old room's layout: SavePlayerPrefs writes it under
    // buildingPlayerPrefName, which still names the room being left, although lastCastleScene
    // already names the new one.
    SetLastCastleScene(scene);
    SavePlayerPrefs();
    GameContext::Instance()->LoadScene({.scenes = {SceneNames::ROOM_MENU, scene},
                                        .isSpecialTransition = IsInGame(),
                                        .assetBundles = CastleBundles(scene),
                                        .contextName = scene,
                                        .warmsTheDriver = true});
}

std::vector<std::string> GameManager::CastleBundles(const std::string& scene) const {
    // A set, because the triggers further down may name a bundle that is already listed.
    std::set<std::string> bundles = {"itemsprites",  "char_odrey", "char_candrel",
                                     "char_tumblet", "roommenu",   Strings::ToLower(scene)};
    if (roomSelection->totalStars > 1 || playerLevel >= 20) bundles.insert("char_growlen");
    // The scene is tested as well as the counter, so a character's bundle is there in its own room
    // even while numUnlockedRooms is still low.
    if (numUnlockedRooms > 1 || scene == SceneNames::DINING_ROOM) bundles.insert("char_tickwell");
    if (scene == SceneNames::ODREYS_BEDROOM) bundles.insert("char_wardel");
    if (numUnlockedRooms > 2 || scene == SceneNames::LIBRARY) bundles.insert("char_featherin");

    const int roomsWithItems = HighestRoomWithItems(SortedItemList(), playerLevel) + 1;
    // The highest index 2 gives 3 rooms and so the first three bundles; an index of 7 gives 8,
    // which is capped at the length of the array.
    bundles.insert(itemBundles, itemBundles + std::min<int>(roomsWithItems, std::size(itemBundles)));
    for (const AssetBundleTrigger& trigger : AssetBundleTriggersManager::Instance()->TriggerBundles()) {
        if (trigger.levelMax <= playerLevel) bundles.insert(trigger.bundleNames.begin(), trigger.bundleNames.end());
    }
    return {bundles.begin(), bundles.end()};
}

void GameManager::LoadGameScene(LevelContext context) {
    currentLevelContext = context;
    UpdateCurrentLevelData();
    // The overload without arguments reads currentLevelData, so that has to be brought up to date
    // first.
    LoadGameScene();
}

void GameManager::LoadGameScene() {
    RoomHost::Current().UpdateInCastle(false);
    RoomHost::Current().ClearEvents();

    std::vector<std::string> bundles = {"game", "game_assets"};
    std::ranges::copy(currentLevelData->GetLevelAssetBundles(), std::back_inserter(bundles));
    bundles.emplace_back("itemsprites");
    bundles.emplace_back(currentLevelData->Texts().avatar == "Growlen" ? "char_growlen" : "char_odrey");

    // Listeners run before the load is requested, but the bundle list is already built and no
    // longer follows changes to the level data.
    OnWillLoadGameLevel.Raise();
    GameContext::Instance()->LoadScene({.scenes = {SceneNames::GAME},
                                        .isSpecialTransition = true,
                                        .assetBundles = std::move(bundles),
                                        .contextName = SceneNames::GAME,
                                        .pictures = {GameConstants::Pictures::LEVEL_BACKDROP}});
}

void GameManager::LoadSplashScene() {
    RoomHost::Current().UpdateInCastle(false);
    GameContext::Instance()->LoadScene(
        {.scenes = {SceneNames::SPLASH}, .assetBundles = {"splash"}, .contextName = SceneNames::SPLASH});
}

void GameManager::LoadDoorsScene() {
    std::vector<std::string> bundles = {"doors_2"};
    const std::set<std::string> owned = roomSelection->ItemsOwned();
    for (const auto& [room, character] : SceneCharacters()) {
        // A character's bundle carries its prefabID in lower case. Characters the player already
        // owns are left out.
        if (!owned.contains(character.prefabID)) bundles.push_back(Strings::ToLower(character.prefabID));
    }
    RoomHost::Current().UpdateInCastle(false);
    GameContext::Instance()->LoadScene(
        {.scenes = {SceneNames::DOORS}, .assetBundles = std::move(bundles), .contextName = SceneNames::DOORS});
}

void GameManager::OnSceneLoadedEvent() {
    isInMatch3 = !IsInCastle();
    if (isInMatch3) {
        shouldLoadBuildables = false;
        // The room's last change may have come too late for the copy of its last frame.
        SaveCreatedBuildings();
        // Has to follow the save: CloseRoom empties both the key and the list, and
        // SaveCreatedBuildings does nothing without a key.
        CloseRoom();
        Log::Info("Clearing list of buildables...");
    } else if (!std::exchange(shouldLoadBuildables, true)) {
        AnalyticManager::Instance()->LogPageView(Location::Room);
    }
}
