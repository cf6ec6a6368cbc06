/*
 * Builds the small economy that the tests play in. The constructor fills settings and files with
 * sound content; a test may change them, and Launch then writes them out, starts the managers in a
 * fresh world and sets player and castle. Launch can be called again in the same test to play a
 * restart at another time. RecordingCastle is installed as the room host and places items without
 * the real building prefabs, while Place and EnterHall work on the player that the last Launch
 * made.
 */
#include "economy/EconomyTest.h"

#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"
#include "data/StaticDataManager.h"
#include "economy/lives/LivesSystem.h"
#include "economy/rooms/PrefabHelper.h"
#include "engine/assets/Paths.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "scenes/GameContext.h"

namespace {

// FILES is a placeholder, not JSON: Launch replaces it with an array of file names before the text
// is used as a template.
constexpr char managers[] = R"({"DontDestroyDummy": {}, "children": {
    "Save": {"SaveManager": {"encryptSaveFile": false}},
    "Bundles": {"QuillaryAssetBundleManager": {}},
    "Data": {"StaticDataManager": {"stringAssetsToPreload": FILES}, "ConfigManager": {}},
    "Player": {"TimeManager": {}, "NotificationsManager": {}, "InboxManager": {}, "QuillaryPopupManager": {},
               "AssetBundleTriggersManager": {}, "GameManager": {"roomScenes": ["ENV_GS_Scene", "ENV_QMR_Scene"]}},
    "Lives": {"LivesSystem": {}},
    "Store": {"StoreManager": {}, "VideoAdsManager": {}, "SpecialOfferManager": {}, "CustomOfferManager": {}}}})";

std::string Item(const std::string& id, int level, int cost, int beauty) {
    return fmt::format(
        R"({{"prefabID": "{}", "function": "Grounded", "levelUnlock": "{}", "cost": "{}", "beauty": "{}"}})", id, level,
        cost, beauty);
}

std::string Level(int number) {
    // The json delimiter is needed because "Moves(9)" holds )", which would end a plain raw
    // string. The number is used twice, as the level and as the count of its Red goal, so level 2
    // is won with Red(2).
    return fmt::format(R"json({{"level": "{0}", "oldLevel": "", "layout": "1", "spawners": "#", "eligibleSpawners": "0",
        "maxColors": "5", "win": "Red({0})", "lose": "Moves(9)", "specials": "", "avatar": "Odrey"}})json",
                       number);
}

}  // namespace

void RecordingCastle::GivePickups(int count, int value, RewardType currency) {
    // The count is noted first and the call then goes on to the real host, so the pickups are
    // still given.
    lastPickupCount = count;
    RoomHost::GivePickups(count, value, currency);
}

Ref<PlacedItem> RecordingCastle::LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) {
    // The hook runs before the item is looked up, so a test sees the call even when the id is
    // unknown and null comes back.
    if (onLoadBuilding) onLoadBuilding();
    if (!GameManager::Instance()->Items().Find(prefabID)) return nullptr;
    const Ref<SceneObject> object = SceneObject::Create(PrefabHelper::AppendUniqueBuildingNameIdentifier(prefabID));
    object->SetPosition(position);
    object->SetEulerAngles(eulerAngles);
    const Ref<PlacedItem> item = object->AddComponent<PlacedItem>();
    item->uID = uid;
    return item;
}

Ref<PlacedItem> RecordingCastle::PlacePreviewed() {
    GameManager& player = *GameManager::Instance();
    const Ref<PlacedItem> item = LoadBuilding(previewed, {}, {}, player.NextBuildingID());
    // An unknown id gives no item, and then nothing is registered with the player.
    if (item) player.AddBuildable(*item);
    return item;
}

EconomyTest::EconomyTest() {
    settings = {{"SOFT_CURRENCY_START", "300"},
                {"HARD_CURRENCY_START", "12"},
                {"POWERUP_START_2", "2"},
                {"MAX_NUMBER_OF_LEVELS", "3"},
                {"MAX_LIVES", "5"},
                {"LIFE_TIMER_INTERVAL", "1800"}};
    SetTable("levels", Strings::Join({Level(0), Level(1), Level(2), Level(3)}, ","));
    SetRecords("levelRewards", R"({"reward": 110}, {"reward": 120})");
    files["endOfContentLevelRewards"] = R"({"levelRewards": []})";
    // The 300 coins of SOFT_CURRENCY_START cover the stool at 25 or the bed at 200, but not the
    // clock at 500.
    SetTable("items",
             Strings::Join({Item("ITEM_GS_CollOak_Clock", 1, 500, 160), Item("ITEM_GS_CollOak_Stool", 0, 25, 100),
                            Item("ITEM_QMR_CollFern_Bed", 1, 200, 40)},
                           ","));
    SetRecords("starUnlocks", R"({"room": 1, "beautyToUnlock": 100}, {"room": 1, "beautyToUnlock": 150},
                                 {"room": 1, "beautyToUnlock": 250}, {"room": 2, "beautyToUnlock": 200})");
    SetRecords("roomUnlocks", R"({"starsToUnlock": 0}, {"starsToUnlock": 2}, {"starsToUnlock": 3})");
    SetRecords("starUnlockRewards", R"({"room": 1, "star": 1, "softCurrency": 50, "powerup1": 1, "powerup4": 3})");
    SetRecords("characters", R"({"roomUnlock": "ENV_GS_Scene", "prefabID": "CHAR_CANDREL"})");
    // These tables exist without rows; a test that needs one fills it before Launch.
    for (const char* id : {"storyInfos", "storyCooldown"}) SetRecords(id, "");
    for (const char* id : {"deprecatedItems", "calendarRewardItems", "notifications"}) SetTable(id, "");
}

void EconomyTest::Launch(std::int64_t secondsLater) {
    // Ends the world that is running, so that Launch can be repeated. Refs and pointers taken from
    // an earlier launch must be fetched again afterwards.
    world->Quit();
    Restart();
    // The clock is set before any manager starts, so their first look at the time already sees the
    // wanted day.
    SetClock(secondsLater);
    std::vector<std::string> rows;
    for (const auto& [id, value] : settings) rows.push_back(Json::Object({{"id", id}, {"value", value}}).Dump());
    SetTable("generalConfig", Strings::Join(rows, ","));

    StartContent();
    std::set<std::string> fileNames;
    // Only names of shipped data files go on the preload list. The set keeps them sorted, so the
    // list does not depend on the directory's order.
    for (const auto& shipped : std::filesystem::directory_iterator(Paths::Streaming() / "data")) {
        fileNames.insert(shipped.path().filename());
    }
    // The test's tables must be on disk before the Managers template is instantiated below, as
    // that starts the loading.
    for (const auto& [id, text] : files) persistentFolder.Write("data/" + id + ".json", text);
    const Json names = ToJson(std::vector(fileNames.begin(), fileNames.end()));
    AddTemplate("Managers", Strings::ReplaceAll(managers, "FILES", names.Dump()));
    for (const char* scene : {"RoomMenu", hall, "Splash"}) AddScene(scene, "{}");
    Instantiate("Managers");
    // A failed assertion returns from Launch only; the test body would go on with player and
    // castle not renewed.
    ASSERT_TRUE(StepUntil([] { return StaticDataManager::Instance()->IsDataReady(); }));

    auto host = std::make_unique<RecordingCastle>();
    // The raw pointer is kept before ownership moves to RoomHost. It is valid only as long as that
    // host stays installed.
    castle = host.get();
    RoomHost::Install(std::move(host));
    Finish(QuillaryAssetBundleManager::Instance()->LoadAssetBundles({"popup"}, "base", true));
    // Without this a scene change, such as the one in EnterHall, would take the localisation
    // object away.
    QuillaryLocalizationManager::Instance()->Object().KeepAcrossScenes();
    // The order counts: the settings are read before the lives system starts with its maximum, and
    // the save is initialised before the player's game is.
    ConfigManager::UpdateValues();
    LivesSystem::HandlerInstance()->InitLivesSystem();
    Save().Init();
    player = GameManager::Instance();
    player->UpdateOTAValues();
    player->InitGame();
}

void EconomyTest::SetClock(std::int64_t secondsLater) {
    // Counted from startTime, not from the present clock: two calls do not add up, and a smaller
    // value moves time back.
    Time::SetUtcNow(UtcTime(std::chrono::seconds(startTime + secondsLater)));
}

void EconomyTest::EnterHall() {
    player->LoadCastleScene(hall);
    FinishLoading();
    ASSERT_TRUE(player->IsLoaded());
}

void EconomyTest::FinishLoading() {
    ASSERT_TRUE(StepUntil([] { return !GameContext::Instance()->IsLoadingScene(); }));
    // Two more steps let the new scene run after the loading flag has fallen.
    Step(2);
}

// The id must be a row of the items table, since LoadBuilding returns null for any other and the
// item is dereferenced here.
Ref<PlacedItem> EconomyTest::Place(const std::string& prefabID, Vec3 position, Vec3 eulerAngles) {
    const Ref<PlacedItem> item = castle->LoadBuilding(prefabID, position, eulerAngles, player->NextBuildingID());
    player->AddBuildable(*item);
    return item;
}
