/*
 * Drives the room side of the economy through a launched game and reads the results back from the
 * player, the castle and the save. Tables are set before Launch(), and a test that places items
 * enters the hall first, because the room's layout is loaded and saved under its scene name. From
 * there beauty turns into stars, stars open rooms, and purchases end in storage or in the saved
 * layout. TakeErrors() and TakeWarnings() hand over what was logged, so the lists compared here
 * must match message for message.
 */
#include "economy/EconomyTest.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/ItemPurchase.h"
#include "economy/rooms/PrefabHelper.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using RoomModelTest = EconomyTest;

namespace {

// The underscore-separated fields carry meaning: the second (GS, QMR) picks the room, and the
// third holds the collection behind a Coll prefix, so the bed belongs to Fern.
constexpr char stool[] = "ITEM_GS_CollOak_Stool";
constexpr char longClock[] = "ITEM_GS_CollOak_Clock";
constexpr char bed[] = "ITEM_QMR_CollFern_Bed";

}  // namespace

TEST(PrefabHelperTest, NamesLeadBackToTheItemId) {
    EXPECT_EQ(PrefabHelper::BuildingNameToPrefabId("ITEM_GS_Prefab_CollOak_Stool_HR(Clone)"), stool);
    EXPECT_EQ(PrefabHelper::SpriteNameToPrefabId("Tex_ui_GS_CollOak_Stool"), stool);
    // A character's sprite keeps its CHAR_ id as it stands, whereas an item's sprite gains the
    // ITEM_ prefix.
    EXPECT_EQ(PrefabHelper::SpriteNameToPrefabId("Tex_ui_CHAR_ODREY"), "CHAR_ODREY");
    EXPECT_EQ(PrefabHelper::PrefabIdToCollection(bed), "Fern");
    // A third field without the Coll prefix, such as Ab, gives an empty collection, not a piece of
    // the id.
    for (const char* id : {"", "CHAR_ODREY", "ITEM_GS_Ab_C"}) EXPECT_EQ(PrefabHelper::PrefabIdToCollection(id), "");
}

TEST_F(RoomModelTest, AnItemsRoomIsTheOneWhoseSceneSharesItsSecondField) {
    Launch();
    // Two fields are enough, so ITEM_QMR finds room 1. An empty second field, a single field or a
    // field that no scene shares gives -1.
    const std::pair<const char*, int> cases[] = {{stool, 0},       {bed, 1},   {"ITEM_QMR", 1}, {"ITEM_KTCH_Pot", -1},
                                                 {"ITEM__GS", -1}, {"GS", -1}, {"", -1}};
    for (const auto& [prefabID, room] : cases) {
        EXPECT_EQ(ShopObject{.prefabID = prefabID}.GetShopRoomIndex(), room) << prefabID;
    }
    // The character flag outweighs the id: the same stool id gave room 0 above.
    EXPECT_EQ((ShopObject{.isCharacter = true, .prefabID = stool}.GetShopRoomIndex()), -1);
}

TEST_F(RoomModelTest, TheCatalogueJoinsItsTablesAndSkipsBadRows) {
    // The first row repeats an id from the regular items, and the second has a cost that is not a
    // number. The loader must keep the regular stool and drop only the bad row.
    SetTable("deprecatedItems", R"(
        {"deprecatedPrefabID": "ITEM_GS_CollOak_Stool", "function": "", "levelUnlock": "0", "cost": "1", "beauty": "1"},
        {"deprecatedPrefabID": "ITEM_GS_CollOak_Bad", "function": "", "levelUnlock": "0", "cost": "lots", "beauty": "1"})");
    SetTable("calendarRewardItems",
             R"({"prefabID": "ITEM_RP_Gift", "function": "", "levelUnlock": "30", "cost": "300", "beauty": "1"})");
    SetTable("otherIncomes", R"({"id": "RESALE_VALUE", "value": "0.5"})");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lots")));

    std::vector<std::string> sorted;
    for (const ShopObject& item : player->SortedItemList()) sorted.push_back(item.prefabID);
    EXPECT_THAT(sorted, ElementsAre("CHAR_CANDREL", "CHAR_ODREY", stool, bed, "ITEM_RP_Gift", longClock));
    EXPECT_FALSE(player->Items().Find(stool)->isDeprecated);
    // With a resale value of 0.5, the deprecated row's cost of 1 could not give 12, so the price
    // comes from the regular row.
    EXPECT_EQ(player->Items().Find(stool)->GetSellValue(), 12);
    EXPECT_EQ(player->Items().Find(bed)->GetShopRoomIndex(), 1);
    EXPECT_EQ(player->Items().Find("ITEM_RP_Gift")->GetShopRoomIndex(), -1);
}

TEST_F(RoomModelTest, StarThresholdsAddUpAndMissingRowsAnswerZero) {
    Launch();
    // Drops what Launch() logged, so that the exact list below holds only the warnings of these
    // lookups.
    TakeWarnings();
    for (const auto& [beauty, stars] : {std::pair{99, 0}, {100, 1}, {260, 2}, {10000, 3}}) {
        EXPECT_EQ(player->CalculateRoomStars(hall, beauty), stars) << beauty;
    }
    // Star 5 answers without a warning, while star 0 and room 3 each log one and answer 0. Rooms
    // and stars are numbered from 1 here.
    EXPECT_EQ(player->GetBeautyToUnlockStarForRoom(1, 5), 500);
    EXPECT_EQ(player->GetBeautyToUnlockStarForRoom(3, 1), 0);
    EXPECT_EQ(player->GetBeautyToUnlockStarForRoom(1, 0), 0);
    EXPECT_EQ(player->GetStarsToUnlockRoom(9), 0);
    EXPECT_EQ(player->GetStarUnlockRewards(1, 2).softCurrency, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no row 3 among the rooms of starUnlocks"),
                                            HasSubstr("no row 0 among the stars of starUnlocks"),
                                            HasSubstr("no row 9 among the rooms of roomUnlocks"),
                                            HasSubstr("no row 2 among the stars of starUnlockRewards")));

    RoomSelection::GiveUserRewards(player->GetStarUnlockRewards(1, 1));
    EXPECT_EQ(player->Coins(), 350);
    EXPECT_EQ(player->GetNumPowerups(GameManager::Powerups::Hammer), 3);
    // Giving the reward also records the star as rewarded. This list counts rooms from 0, so room
    // 1 of the tables is entry 0.
    EXPECT_EQ(player->RewardedNumberStarPerRoom().at(0), 1);
}

TEST_F(RoomModelTest, StarsOpenARoomThatNeverLocksAgain) {
    Launch();
    EnterHall();
    Place(stool);
    // While the meter is locked the star count holds at 1 although the clock has been placed. Only
    // CheckIfRoomWillUnlock() looks ahead.
    castle->isMeterLocked = true;
    const Ref<PlacedItem> clock = Place(longClock);
    EXPECT_EQ(player->Stars(), 1);
    EXPECT_TRUE(player->Rooms().CheckIfRoomWillUnlock());

    castle->isMeterLocked = false;
    // The waiting recount runs on this event and then unsubscribes, so a later raise cannot count
    // it twice. The lock flag is cleared first.
    castle->meterUnlocked.Raise();
    EXPECT_FALSE(castle->meterUnlocked.HasHandlers());
    EXPECT_EQ(player->Beauty(), 260);
    EXPECT_EQ(player->NewRoomToUnlock(), 2);

    // Losing the clock costs a current star, but the room's highest count stays at 2, and the
    // second room stays open.
    EXPECT_TRUE(player->RemoveBuilding(clock->uID));
    player->Rooms().RecalculateAllRoomUnlocks();
    EXPECT_EQ(castle->lostStars, 1);
    EXPECT_EQ(player->Rooms().totalStars, 1);
    EXPECT_EQ(player->MaxNumberStarPerRoom().at(0), 2);
    EXPECT_EQ(player->NumUnlockedRooms(), 2);
}

TEST_F(RoomModelTest, AnItemPlacedAsTheRoomIsLeftIsSaved) {
    Launch();
    EnterHall();
    Place(stool, {1.5f, 0, -2}, {0, 89.6f, 0});
    player->LoadSplashScene();
    FinishLoading();
    // Angles are saved as whole degrees, 89.6 becoming 90, while positions keep their fractions.
    // Comparing parsed JSON leaves spacing out of it.
    EXPECT_EQ(Json::Parse(Save().GetString("buildingsENV_GS_Scene")), Json::Parse(R"({"list": [
        {"x": 1.5, "y": 0.0, "z": -2.0, "rx": 0, "ry": 90, "rz": 0, "prefabID": "ITEM_GS_CollOak_Stool", "UID": 1}]})"));
}

TEST_F(RoomModelTest, AVoidEntryIsDroppedButOneThatCannotBeMadeStaysSaved) {
    Launch();
    // UID 0 marks a void entry, which goes without an error. UID 5 names an unknown item: creating
    // it fails, but the entry must survive the next save. The stool leaves out most of its
    // coordinates and still loads.
    Save().SetString("buildingsENV_GS_Scene", R"({"list": [{"prefabID": "ITEM_GS_CollOak_Clock", "UID": 0},
        {"prefabID": "ITEM_GS_Unknown", "UID": 5}, {"prefabID": "ITEM_GS_CollOak_Stool", "x": 3, "UID": 7}]})");
    EnterHall();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was not created properly")));
    EXPECT_EQ(player->CreatedBuildings().Find(7)->building->Object().Position().x, 3);

    // The second launch reads the save again, which shows what was kept: the clock is gone and the
    // unknown item still counts as owned.
    Launch();
    EXPECT_THAT(player->Rooms().ItemsOwned(), ElementsAre(stool, "ITEM_GS_Unknown"));
}

TEST_F(RoomModelTest, APurchaseForStorageIsPaidOnceAndOneTheCoinsDoNotCoverChangesNothing) {
    Launch();
    EnterHall();
    const int cost = player->Items().Find(stool)->cost;
    // One coin more than the price, so a second charge would show in the balance.
    player->SetCoins(cost + 1);
    FinishLoading();
    TakeWarnings();

    EXPECT_EQ(ItemPurchase::BuyIntoStorage(stool).item, player->Items().Find(stool));
    EXPECT_EQ(player->Coins(), 1);
    EXPECT_THAT(ItemInventory::InventoryItems().list, ElementsAre(stool));
    EXPECT_FALSE(ItemPurchase::BuyIntoStorage(stool).item);
    EXPECT_FALSE(ItemPurchase::BuyIntoRoom(stool, [this] { return castle->PlacePreviewed(); }).item);
    EXPECT_EQ(player->Coins(), 1);
    EXPECT_THAT(ItemInventory::InventoryItems().list, ElementsAre(stool));
    EXPECT_EQ(Save().GetInt("NumItemPurchased"), 0) << "only what is placed counts as bought";

    // A rewarded item goes to storage without touching the coins. The two warnings below belong to
    // the two refused purchases.
    player->GiveReward(RewardType::BuildableObject, 1, AnalyticModuleBase::Location::Room, "Gift", false, false, bed);
    EXPECT_EQ(player->Coins(), 1);
    EXPECT_THAT(ItemInventory::InventoryItems().list, ElementsAre(stool, bed));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("costs more"), HasSubstr("costs more")));
}

TEST_F(RoomModelTest, AnItemBoughtForTheRoomIsInTheSavedLayoutBeforeAnotherFrame) {
    Launch();
    EnterHall();
    // Coins equal to the cost are enough, and the purchase leaves exactly 0.
    player->SetCoins(player->Items().Find(stool)->cost);
    castle->previewed = stool;
    const std::string layoutKey = std::string("buildings") + hall;
    // Makes sure the layout does not hold the stool yet, so the check after the purchase cannot
    // pass on old data. No Step() comes between the purchase and that check.
    ASSERT_THAT(Save().GetString(layoutKey), Not(HasSubstr(stool)));

    const ItemPurchase bought = ItemPurchase::BuyIntoRoom(stool, [this] { return castle->PlacePreviewed(); });
    ASSERT_TRUE(bought.placed);
    EXPECT_THAT(Save().GetString(layoutKey), HasSubstr(stool));
    EXPECT_EQ(player->Coins(), 0);
    EXPECT_EQ(Save().GetInt("NumItemPurchased"), 1);
}

TEST_F(RoomModelTest, TheHintPrefersWhatThisRoomLacksAndCountsCoinsOnTheGround) {
    Launch();
    player->SetLevel(2);
    ItemInventory::CalculateItemHintToShow();
    EXPECT_EQ(castle->hint, stool);

    // Once the stool is owned, the hint moves on to the bed of another room. With 200 coins on the
    // ground, this room's clock comes within reach and goes ahead of the bed.
    ItemInventory::AddInventoryItem(stool);
    ItemInventory::CalculateItemHintToShow();
    EXPECT_EQ(castle->hint, bed);

    player->SetGroundCoins(200);
    ItemInventory::CalculateItemHintToShow();
    EXPECT_EQ(castle->hint, longClock);
}

TEST_F(RoomModelTest, OneLookClearsAllOfAnItemsNewMarks) {
    Launch();
    const ShopObject& item = *player->Items().Find(bed);
    EXPECT_FALSE(ItemInventory::IsUnlocked(item));
    // Marking twice stores duplicates, as the two clocks left at the end show, so removal has to
    // clear every copy of the bed.
    ItemInventory::SetNewUnlocked(1);
    ItemInventory::SetNewUnlocked(1);
    ItemInventory::RemoveNewUnlocked(item);
    EXPECT_THAT(ItemInventory::NewItemsUnlocked().list, ElementsAre(longClock, longClock));
}
