/*
 * Drives the player's economy through whole game launches and checks balances, the save and the
 * logged errors. A test launches, acts on the player, and often launches again or enters the hall
 * to see what was kept. The two launches share the save, so a value that outlives the second one
 * must have been written by the first. Changes to settings and tables come before the launch that
 * reads them, while Step gives the game the frame in which pending changes are written.
 */
#include "board/level_text/LevelData.h"
#include "economy/EconomyTest.h"
#include "economy/hub/SavedField.h"
#include "economy/inbox/InboxManager.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/time/TimeManager.h"
#include "save/SaveMigrationManager.h"
#include "scenes/GameContext.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using enum GameConstants::Powerups;

using GameManagerTest = EconomyTest;
constexpr auto inRoom = GameManager::Location::Room;

TEST_F(GameManagerTest, ANewPlayerStartsAsConfiguredAndBalancesStayInRange) {
    Launch();
    EXPECT_EQ(player->Coins(), 300);
    EXPECT_EQ(player->GetNumPowerups(ColorBomb), 2);
    EXPECT_FALSE(player->HasPowerups(Hammer));
    EXPECT_EQ(player->LastCastleScene(), hall);

    // The largest int added to 300 would overflow if the sum were taken before the limit, so the
    // cap of 1,000,000 has to hold without passing through a wrapped number.
    player->AddCoins(std::numeric_limits<int>::max(), "Test");
    // The player starts with 12 crystals, so taking 13 would leave -1; the balance stops at 0.
    player->AddHardCurrency(-13, "Test");
    EXPECT_EQ(player->Coins(), 1'000'000);
    EXPECT_EQ(player->HardCurrency(), 0);
}

TEST_F(GameManagerTest, TheStateSurvivesARestart) {
    Launch();
    player->SetLevel(3);
    player->UsePowerups(ColorBomb);
    player->DustRoom();
    player->UpdateRewardedNumberStarsPerRoom(1, 2);
    player->UpdateCharactersAwayTime(77);
    ItemInventory::AddInventoryItem("ITEM_GS_CollOak_Stool");
    // Asking for the number also uses it up: this call returns 1, and the call after the restart
    // returns 2 because the counter was saved.
    EXPECT_EQ(player->NextBuildingID(), 1);

    Launch();
    EXPECT_EQ(player->Level(), 3);
    EXPECT_EQ(player->GetNumPowerups(ColorBomb), 1);
    EXPECT_TRUE(player->IsRoomDusted());
    EXPECT_EQ(player->RewardedNumberStarPerRoom().at(1), 2);
    EXPECT_EQ(player->CharactersAwayTime().at("CHAR_CANDREL"), 77);
    EXPECT_THAT(ItemInventory::InventoryItems().list, ElementsAre("ITEM_GS_CollOak_Stool"));
    EXPECT_EQ(player->NextBuildingID(), 2);
}

TEST_F(GameManagerTest, AChangeDuringARoomsLoadIsNotUndoneByItsSetUp) {
    Launch();
    // The coins are added and the state is set up again inside one handler, before any frame has
    // passed. The total of 300 + 5 holds only if InitGame does not replace the new balance with an
    // older saved one.
    GameContext::Instance()->SceneLoadedEvent.Subscribe(this, [this] {
        player->AddCoins(5, "Test");
        player->InitGame();
    });
    EnterHall();
    EXPECT_EQ(player->Coins(), 305);
}

// Entering a room reads the tables only once a data file has changed since they were read.
TEST_F(GameManagerTest, ARoomEntryReadsTheTablesAgainOnlyAfterADataFileChanged) {
    Launch();
    EXPECT_EQ(player->GetBeautyToUnlockStarForRoom(1, 1), 100);
    persistentFolder.Write("data/starUnlocks.json", R"({"starUnlocks": [{"room": 1, "beautyToUnlock": 40}]})");
    EnterHall();
    EXPECT_EQ(player->GetBeautyToUnlockStarForRoom(1, 1), 40);

    // A row for room 0 is refused with an error, which makes the number of table reads visible in
    // the log.
    persistentFolder.Write("data/starUnlocks.json", R"({"starUnlocks": [{"room": 0, "beautyToUnlock": 5}]})");
    EnterHall();
    // Taking the errors also empties the log, so the last check sees only what the second entry
    // adds. Nothing may be added, since the file is the same as before.
    const std::vector<std::string> badRows = TakeErrors();
    EXPECT_FALSE(badRows.empty());
    EnterHall();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the same file, read again";
}

TEST_F(GameManagerTest, APauseWhileARoomIsHalfBuiltLeavesItsLayoutAndTheTimeAwayAlone) {
    constexpr char layoutKey[] = "buildingsENV_GS_Scene";
    Launch();
    player->DustRoom();
    EnterHall();
    Place("ITEM_GS_CollOak_Stool");
    Place("ITEM_GS_CollOak_Clock", {2, 0, 0});
    Step();
    // The layout of the finished room, with both items in it, is the reference for the pauses
    // below.
    const std::string wholeRoom = Save().GetString(layoutKey);

    Launch(3600);
    std::vector<std::string> layoutsAtPause;
    // The callback runs as each building is loaded, when the room holds only part of its items. A
    // pause that saved the room at that moment would overwrite the full layout with a partial one.
    castle->onLoadBuilding = [&] {
        world->SetPaused(true);
        layoutsAtPause.push_back(Save().GetString(layoutKey));
        world->SetPaused(false);
    };
    EnterHall();
    // Two items mean two callbacks, and the saved layout must be the whole one at both.
    EXPECT_THAT(layoutsAtPause, ElementsAre(wholeRoom, wholeRoom));
    // The hour between the launches still has to be there after the two pauses. It is a lower
    // bound because the clock may run on while the room loads.
    EXPECT_THAT(player->CharactersAwayTime(), ElementsAre(testing::Pair("CHAR_CANDREL", testing::Ge(3600))));
}

TEST_F(GameManagerTest, UnreadableSavedValuesCostOnlyThemselves) {
    Launch();
    EnterHall();
    const std::vector<std::string> keys = {"charactersAwayTime", "scheduledNotifications", "rawInventoryItemData",
                                           "rawNewItemData", BuildingEntryList::SaveKey(hall)};
    // Each broken key must be named, in quotes, by exactly one error. The unordered match also
    // rejects extra errors, so the unknown scene name set below has to fall back to the hall
    // without one.
    std::vector<testing::Matcher<std::string>> oneErrorEach;
    for (const std::string& key : keys) {
        Save().SetString(key, "{broken");
        oneErrorEach.push_back(HasSubstr(fmt::format("\"{}\"", key)));
    }
    Save().SetString("lastCastleScene", "Nowhere");
    Save().SetInt("coins", 42);
    player->InitGame();
    EXPECT_THAT(ItemInventory::NewItemsUnlocked().list, IsEmpty());
    EXPECT_THAT(ItemInventory::InventoryItems().list, IsEmpty());
    EXPECT_THAT(player->CreatedBuildings().list, IsEmpty());
    EXPECT_THAT(player->CharactersAwayTime(), IsEmpty());
    EXPECT_THAT(TakeErrors(), UnorderedElementsAreArray(oneErrorEach));
    EXPECT_EQ(player->LastCastleScene(), hall);

    // Changing the coins gets the state written on the next step. That gives 42 + 1 = 43 and
    // replaces the broken texts, so each key parses again.
    player->AddCoins(1, "Test");
    Step();
    EXPECT_EQ(Save().GetInt("coins"), 43);
    for (const std::string& key : keys) EXPECT_NO_THROW(Json::Parse(Save().GetString(key))) << key;
}

TEST_F(GameManagerTest, ATimeWarpKeepsOnlyTheLastLoginStill) {
    Launch();
    // With a warp set, the login time stays at the first launch although the second comes 100
    // seconds later. The extra coin shows that other state is still saved, and the warp itself
    // survives the restart.
    TimeManager::Instance()->SetTimeWarp(500);
    player->AddCoins(1, "Test");
    Launch(100);
    EXPECT_EQ(player->Coins(), 301);
    EXPECT_EQ(player->LastLogin(), startTime);
    EXPECT_EQ(TimeManager::Instance()->TimeWarp(), 500);
}

TEST_F(GameManagerTest, StartingOverWipesOnceAndLeavesNothingCached) {
    Launch();
    EnterHall();
    Place("ITEM_GS_CollOak_Stool");
    ItemInventory::AddInventoryItem("ITEM_GS_CollOak_Clock");
    // Lives go to the inbox, so this leaves an entry there for the wipe to remove.
    player->GiveReward(RewardType::Lives, 1, inRoom, "Test", false, false);
    player->StartOver();
    // These coins arrive between the request to start over and the end of loading. They belong to
    // the old game and must vanish: the balance is 300 afterwards, not 1000.
    player->AddCoins(700, "Test");
    FinishLoading();

    EXPECT_EQ(player->Coins(), 300);
    EXPECT_EQ(player->Rooms().totalStars, 0);
    EXPECT_THAT(player->Rooms().ItemsOwned(), IsEmpty());
    EXPECT_THAT(InboxManager::Instance()->InboxData().Value(), IsEmpty());

    // If the wipe were still pending, the next room entry would take this coin away again and show
    // 300.
    player->AddCoins(1, "Test");
    EnterHall();
    EXPECT_EQ(player->Coins(), 301);
}

TEST_F(GameManagerTest, LevelsPairWithTheirRewardsByPosition) {
    // One level row loses a column. It is reported once but keeps its place, since dropping it
    // would shift the later levels against their rewards.
    files["levels"] = Strings::ReplaceAll(files["levels"], R"("level": "1", "oldLevel": "",)", R"("level": "1",)");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oldLevel")));

    player->SetLevel(2);
    EXPECT_EQ(player->GetLevelWin(), "Red(2)");
    EXPECT_EQ(player->CurrentLevelData()->GetCoinsReward(), 120);
    EXPECT_EQ(player->GetLevelName(), "Level 2");

    // Level 99 is held at 4, one past the three levels of the table, which marks a player who has
    // finished. The win text then stays that of the third level, while the level reward is empty.
    player->SetLevel(99);
    EXPECT_EQ(player->Level(), 4);
    EXPECT_TRUE(player->HasCompletedAllNormalLevels());
    EXPECT_EQ(player->GetLevelWin(), "Red(3)");
    EXPECT_EQ(player->GetLevelReward(), "");
}

TEST_F(GameManagerTest, RewardsArriveByTheirKind) {
    Launch();
    player->GiveRewards({.softCurrency = 250, .lives = 2, .powerup1 = 4, .infiniteLives = 12}, inRoom, "Test", true,
                        false);
    EXPECT_EQ(player->Coins(), 550);
    EXPECT_EQ(player->GetNumPowerups(Hammer), 4);
    // Two lives become two entries without data, while the 12 of infinite lives is one entry that
    // carries the amount as text.
    EXPECT_EQ(Save().GetString("inboxData"),
              R"([{"type":0,"data":null},{"type":0,"data":null},{"type":1,"data":"12"}])");

    EnterHall();
    // The number of pickups grows far more slowly than the amount, from 3 for 3 crystals to 15 for
    // 1000.
    for (const auto& [amount, pickups] : {std::pair{3, 3}, {60, 5}, {100, 6}, {1000, 15}}) {
        player->GiveReward(RewardType::HardCurrency, amount, inRoom, "Test", true, false);
        EXPECT_EQ(castle->lastPickupCount, pickups) << amount;
    }
    // The crystals lie in the room as pickups, so the balance is still 12. The next launch credits
    // what was not collected: 3 + 60 + 100 + 1000 = 1163.
    EXPECT_EQ(player->HardCurrency(), 12);
    Launch();
    EXPECT_EQ(player->HardCurrency(), 12 + 1163);
    EXPECT_EQ(InboxManager::Instance()->InboxData().Value().back().data, "12");
}

TEST_F(GameManagerTest, PickupsThatWaitForTheRoomAreNotCreditedEarly) {
    Launch();
    // Of the 500 coins on the ground, 200 are still queued for the room. Only the other 300 are
    // credited on entry, giving 600, and the 200 stay on record as ground coins.
    player->SetGroundCoins(500);
    castle->queuedCoins = 200;
    EnterHall();
    EXPECT_EQ(player->Coins(), 600);
    EXPECT_EQ(player->GroundCoins(), 200);
}

TEST_F(GameManagerTest, AMigratedPlayerIsReimbursedOnce) {
    settings["REIMBURSE_DELETED_ITEMS_ENABLED"] = "TRUE";
    SetTable("scPerLevel", R"({"level": "0", "averageSC": "9000", "highSC": "423"})");
    Launch();
    SaveMigrationManager::UpdateValues();
    // The mark is set after the launch and used up by the first room entry. The second entry must
    // not pay again, so the 300 starting coins grow by 130 just once.
    SaveMigrationManager::SetUpgradingFromVersion15(true);
    EnterHall();
    EnterHall();
    EXPECT_EQ(player->Coins(), 430);
}

TEST_F(GameManagerTest, ACountOfLevelsThatLeavesNoneToPlayIsLoggedAndTheLevelTableTaken) {
    // Zero, a negative number, a word and an empty text are each refused with a warning, and the
    // length of the level table is used instead. Level 99 therefore stops at 4, where the current
    // level is still the third.
    for (const char* count : {"0", "-5", "abc", ""}) {
        SCOPED_TRACE(count);
        settings["MAX_NUMBER_OF_LEVELS"] = count;
        Launch();
        EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("\"MAX_NUMBER_OF_LEVELS\" is")));
        player->SetLevel(1);
        EXPECT_EQ(player->GetCurrentLevel().level, "1");
        player->SetLevel(99);
        EXPECT_EQ(player->Level(), 4);
        EXPECT_EQ(player->GetCurrentLevel().level, "3");
        EXPECT_TRUE(player->HasCompletedAllNormalLevels());
    }
}

TEST_F(GameManagerTest, EverySavedFieldIsCopiedAndReadFromOneTable) {
    // The variable is static so that the lambdas of the field can reach it without a capture.
    static int extra = 0;
    // This is a reference to the list the game itself uses, so the added field must be in place
    // before the launch and removed at the end, or later tests would see it.
    std::vector<GameManager::SavedField>& fields = GameManager::SavedFields();
    fields.push_back({"testExtra", GameManager::SavedField::Number{[](const GameManager&) { return extra; },
                                                                   [](GameManager&, int value) { extra = value; },
                                                                   {.number = 9}}});
    Launch();
    EXPECT_EQ(extra, 9);
    extra = 42;
    // Setting the variable directly tells the game nothing, so the state has to be marked as
    // changed before the step will write it.
    player->SetDirty();
    Step();
    for (const GameManager::SavedField& field : fields) {
        // A key is in the save exactly when its field is copied, with the last castle scene as the
        // one exception.
        EXPECT_EQ(Save().HasKey(field.key), field.isCopied || field.key == "lastCastleScene") << field.key;
    }
    EXPECT_EQ(Save().GetString("testExtra"), "42");

    world->Quit();
    // The variable is cleared between the launches, so the 42 can only come from the save.
    extra = 0;
    Launch();
    EXPECT_EQ(extra, 42);
    fields.pop_back();
}
