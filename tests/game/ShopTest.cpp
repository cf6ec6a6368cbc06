/*
 * Plays through the furniture shop as a player would, by taps and drags, and compares the screen
 * with the player's coins, beauty, storage and save. The fixture has already brought the game into
 * the room when a test body starts, so the tests set level and coins directly and then open the
 * shop. A purchase runs from card to preview to confirm; the coins go at the confirm, but the
 * beauty counts only once the meter is unlocked, hence the calls to WaitForMeter before beauty is
 * checked.
 */
#include "economy/rooms/BeautyMeterLock.h"
#include "economy/rooms/ItemInventory.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/RoomTest.h"
#include "localisation/Localization.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/ItemSpawner.h"
#include "rooms/shop/ShopController.h"
#include "save/SaveManager.h"
#include "tutorials/ManagedTutorials.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string shopStool = "ITEM_GS_CollOak_Stool";
const std::string aloe = "ITEM_GS_CollOak_Aloe";
const std::string shopLantern = "ITEM_GS_CollOak_Lantern";
const std::string shopSofa = "ITEM_GS_CollRoyal_Sofa";

class ShopTest : public RoomTest {
protected:
    // The result of Find is dereferenced unchecked, so the id must be one that the shop knows.
    static const ShopObject& Item(const std::string& id) { return *Player().Items().Find(id); }
    static const std::vector<std::string>& Stored() { return ItemInventory::InventoryItems().list; }
    static bool IsPreviewing() { return BuildingPlacementV2::Instance()->IsPreviewingItem(); }

    // Tests compare with the literal 5000, so a change here has to be made there too.
    static void MakeRich() {
        Player().SetLevel(30);
        Player().SetCoins(5000);
    }
};

TEST_F(ShopTest, CoinsGoOnlyAtConfirmAndCancellingReturnsToTheCard) {
    MakeRich();
    OpenRoomPage();
    TapCard(shopStool);
    Do("wait 2");
    EXPECT_TRUE(IsPreviewing());
    // The preview hides the shop's pages; Exit has to bring back the same page with the card still
    // in view.
    EXPECT_FALSE(Shows("FurnitureTab"));
    Tap("Buttons/Exit");
    EXPECT_EQ(Player().Coins(), 5000);
    EXPECT_TRUE(Shows("Items/" + shopStool));

    TapCard(shopStool);
    Do("wait 2");
    EXPECT_EQ(Player().Coins(), 5000);
    Tap("Buttons/Confirm");
    EXPECT_EQ(TextOf("SoftCurrencyText"), std::to_string(5000 - Item(shopStool).cost));
    EXPECT_EQ(Player().Beauty(), 0) << "the beauty is still in the air";
    WaitForMeter();
    EXPECT_EQ(Player().Beauty(), Item(shopStool).beauty);
}

TEST_F(ShopTest, ConfirmingPaysOncePlacesCountsAndSavesTheLayoutAtOnce) {
    MakeRich();
    int layoutSaves = 0;
    std::optional<int> coinsAtFirstSave;
    // Saves are recognised by the wording of their log line, so rewording that message breaks the
    // counts below.
    Log::OnLine.Subscribe(this, [&](Log::Level, const std::string& line) {
        if (line.find("Saving buildings in scene") == std::string::npos) return;
        ++layoutSaves;
        if (!coinsAtFirstSave) coinsAtFirstSave = Player().Coins();
    });
    OpenRoomPage();
    TapCard(shopStool);
    Do("wait 2");
    // Whatever was saved while the shop and the preview opened is left out of the count.
    layoutSaves = 0;
    Tap("Buttons/Confirm");
    WaitForMeter();
    // Time for a surplus save or a second charge to turn up before the counts are checked.
    Do("wait 3");
    // The listener holds references to locals of this test, so it must be gone before they are.
    Log::OnLine.UnsubscribeAll(this);

    EXPECT_EQ(Player().Coins(), 5000 - Item(shopStool).cost) << "charged once, after the flight as well";
    EXPECT_EQ(SaveManager::Instance()->GetInt("NumItemPurchased"), 1);
    EXPECT_EQ(coinsAtFirstSave, 5000) << "the layout is saved in the confirm itself, before the price is taken";
    EXPECT_EQ(layoutSaves, 2) << "at once, then with the rest of the player's state";
    const auto& layout = Player().CreatedBuildings().list;
    const auto isStool = [](const BuildingEntryList::BuildingEntry& entry) { return entry.prefabID == shopStool; };
    ASSERT_EQ(std::ranges::count_if(layout, isStool), 1);
    EXPECT_TRUE(std::ranges::find_if(layout, isStool)->building);
    EXPECT_THAT(SaveManager::Instance()->GetString("buildings" + Player().LastCastleScene()), HasSubstr(shopStool));
    EXPECT_EQ(Player().Beauty(), Item(shopStool).beauty);
}

// Lessons that fail as a bought item is placed, so that the purchase stops before its price is taken.
class LessonsThatFailOnPlacing : public ManagedTutorials {
public:
    // Other triggers still reach the real lessons, so the confirm gets as far as placing the item
    // before it fails.
    void OnTrigger(TriggerHookType hook, const std::vector<std::string>& datas) override {
        if (hook == TriggerHookType::PlaceBuildable) throw std::runtime_error("the room refused the item");
        ManagedTutorials::OnTrigger(hook, datas);
    }
};

TEST_F(ShopTest, AConfirmThatFailsTellsThePlayerAndTakesNoCoins) {
    MakeRich();
    OpenRoomPage();
    TapCard(shopStool);
    Do("wait 2");
    // Installed after the preview is up and replaced right after the tap, so that the failure
    // strikes the confirm and nothing before it.
    TutorialHooks::Install(std::make_unique<LessonsThatFailOnPlacing>());
    Tap("Buttons/Confirm");
    TutorialHooks::Install(std::make_unique<ManagedTutorials>());
    Do("wait 1");

    EXPECT_EQ(Player().Coins(), 5000);
    EXPECT_EQ(SaveManager::Instance()->GetInt("NumItemPurchased"), 0);
    ASSERT_TRUE(Shows("MessagePopup(Clone)/Panel"));
    EXPECT_EQ(TextOf("MessagePopup(Clone)/Panel/Message"),
              Localization::GetString("MENU_HCSTORE_PURCHASE_FAILED_TITLE"));
    // A lock left behind by the failed purchase would hold back the beauty of later ones.
    EXPECT_FALSE(BeautyMeterController::Instance()->IsBeautyMeterLocked());

    // The failure is logged as well, and that is the only error.
    game->Quit();
    EXPECT_EQ(game->ErrorCount(), 1);
    game.reset();
}

TEST_F(ShopTest, TheRoomsBeautyWaitsForTheLastLockOnTheMeter) {
    MakeRich();
    // Kept in an optional so that the test can end the lock's life by hand, in the middle of its
    // scope.
    std::optional<BeautyMeterLock> held(std::in_place);
    OpenRoomPage();
    TapCard(shopStool);
    Do("wait 2");
    Tap("Buttons/Confirm");
    Do("wait 5");
    EXPECT_TRUE(BeautyMeterController::Instance()->IsBeautyMeterLocked()) << "the points are in, the other lock holds";
    EXPECT_EQ(Player().Beauty(), 0);
    held.reset();
    EXPECT_FALSE(BeautyMeterController::Instance()->IsBeautyMeterLocked());
    // The points arrive with the release itself; there is no wait in between.
    EXPECT_EQ(Player().Beauty(), Item(shopStool).beauty);
}

// The last unlocked item is the room's last, so the row above it cannot reach the top unless the list makes room.
TEST_F(ShopTest, ARoomPageOpensOnTheRowAboveTheLastUnlockedItemWithNoRowCutAtTheTop) {
    MakeRich();
    OpenRoomPage();
    Do("wait 1");
    std::vector<std::string> shown;
    // Takes the cards of this room's page in the shop's order, which makes the last one the end of
    // the list.
    for (const ShopObject& item : Player().SortedItemList()) {
        if (!item.isDeprecated && item.GetShopRoomIndex() == Player().CurrentRoomIndex())
            shown.push_back(item.prefabID);
    }
    ASSERT_TRUE(ItemInventory::IsUnlocked(Item(shown.back())));
    const Ref<Widget> target = SceneObject::Find("Items/" + shown.back())->GetComponent<Widget>();
    const Rect view = target->GetComponentInParent<ScrollView>()->GetComponent<Widget>()->ScreenRect();
    const int columns = target->GetComponentInParent<GridLayout>()->Columns();
    // Three full rows also ensure that a row above the last one exists for the index worked out
    // below.
    ASSERT_GE(std::ssize(shown), 3 * columns) << "too few items for the list to scroll";

    // Screen y grows upwards, so Max().y is a card's top edge.
    const auto isWhollyInView = [&](const Rect& card) { return card.y >= view.y && card.Max().y <= view.Max().y; };
    EXPECT_TRUE(isWhollyInView(target->ScreenRect()));
    // With 11 items in 3 columns, 10 / 3 * 3 is 9, the first card of the last row, and 3 less is
    // 6, the first card of the row above.
    const int rowAbove = (std::ssize(shown) - 1) / columns * columns - columns;
    EXPECT_TRUE(isWhollyInView(SceneObject::Find("Items/" + shown[rowAbove])->GetComponent<Widget>()->ScreenRect()));
    for (const std::string& id : shown) {
        const Rect card = SceneObject::Find("Items/" + id)->GetComponent<Widget>()->ScreenRect();
        // A card is cut if its bottom lies below the list's top edge and its top above it. Cards
        // wholly outside the view pass.
        EXPECT_FALSE(card.y < view.Max().y && card.Max().y > view.Max().y) << id << " is cut by the top of the list";
    }
}

TEST_F(ShopTest, ADragOverACardScrollsAndBuysNothing) {
    OpenRoomPage();
    // A short drag of 30 and a long one of 200, both pressed down at the same point.
    Do("drag 300 260 300 230 0.3");
    Do("drag 300 260 300 60 0.5");
    Do("wait 1");
    EXPECT_FALSE(IsPreviewing());
    // The stool's name being out of view is the sign that the list has moved.
    EXPECT_FALSE(Shows(shopStool + "/Card/Name"));
}

TEST_F(ShopTest, SaysWhyAnItemCannotBeHad) {
    OpenRoomPage();
    // Without MakeRich the level is still a new player's, too low for the lantern.
    TapCard(shopLantern);
    EXPECT_THAT(TextOf("Panel/Message"), HasSubstr(fmt::format("level {}", Item(shopLantern).levelUnlock)));
    Tap("Answers/Ok");

    // One coin short of the price, the closest miss there is.
    Player().SetCoins(Item(shopStool).cost - 1);
    TapCard(shopStool);
    EXPECT_FALSE(IsPreviewing());
    Tap("NotEnoughCoinsPopup(Clone)/Panel/Answers/Ok");
    // Ok on this popup leads out of the room, into the scene where coins can be won.
    Do("until scene Game");
}

TEST_F(ShopTest, ACeilingItemIsSoldOnlyInItsOwnRoom) {
    MakeRich();
    const auto isOtherCeiling = [](const ShopObject& item) {
        return item.function == "Ceiling" && item.GetShopRoomIndex() == 1;
    };
    // Some ceiling item must belong to the room with index 1, since the search result is
    // dereferenced as it is.
    const std::string id = std::ranges::find_if(Player().SortedItemList(), isOtherCeiling)->prefabID;
    // OpenRoomPage would lead to the current room's page, where this item has no card.
    ShopController::Instance()->OpenShopToItem(id);
    Tap("Items/" + id);
    EXPECT_THAT(TextOf("Panel/Message"), HasSubstr("Morning Room"));
    EXPECT_EQ(Player().Coins(), 5000);
}

TEST_F(ShopTest, WhatFindsNoSpotCanBeBoughtIntoStorageAndSoldFromThere) {
    MakeRich();
    // A ceiling item has nowhere to hang but the room's spots.
    for (const Ref<ItemSpawner>& spot : FindComponents<ItemSpawner>()) spot->Object().DestroyNow();
    const int coins = Player().Coins();
    OpenRoomPage();
    TapCard(shopLantern);
    Tap("Answers/Ok");
    EXPECT_EQ(Player().Coins(), coins - Item(shopLantern).cost);
    EXPECT_THAT(Stored(), ElementsAre(shopLantern));

    // Now that the piece is in storage, the same tap and the same Ok sell it. At a price of 100
    // and a sale value of 40, 5000 coins become 4900 and then 4940.
    TapCard(shopLantern);
    Tap("Answers/Ok");
    EXPECT_EQ(Player().Coins(), coins - Item(shopLantern).cost + Item(shopLantern).GetSellValue());
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_TRUE(Shows("EmptyNote"));
}

TEST_F(ShopTest, StoredPiecesShareACardAndLeaveOneByOne) {
    // The stools are deliberately not neighbours, so the shared card has to gather them from
    // across the list.
    for (const std::string& id : {shopStool, aloe, shopStool, std::string("ITEM_GS_CollOak_Gone"), shopStool}) {
        ItemInventory::AddInventoryItem(id);
    }
    const int coins = Player().Coins();
    Tap("ShopButton");
    Tap("InventoryTab");
    EXPECT_EQ(TextOf(shopStool + "/Card/Pieces/Count"), "x3");

    Tap(shopStool + "/Card/Sell");
    Tap("Answers/Cancel");
    EXPECT_EQ(Player().Coins(), coins);
    Tap(shopStool + "/Card/Sell");
    Tap("Answers/Ok");
    EXPECT_EQ(TextOf(shopStool + "/Card/Pieces/Count"), "x2");
    EXPECT_EQ(SaveManager::Instance()->GetInt("NumItemSold"), 1);

    TapCard(aloe);
    WaitForMeter();
    EXPECT_EQ(Player().Beauty(), Item(aloe).beauty);
    // Placing a stored piece is free: the sale of the stool is the one change in coins.
    EXPECT_EQ(Player().Coins(), coins + Item(shopStool).GetSellValue());
    // The order counts. Had the sale taken the last stool, the list would now end with the Gone
    // id.
    EXPECT_THAT(Stored(), ElementsAre(shopStool, "ITEM_GS_CollOak_Gone", shopStool));
}

TEST_F(ShopTest, TheBackButtonClimbsOutPageByPage) {
    OpenRoomPage();
    // From the room's page back to the list of rooms, then out of the shop, and from the bare room
    // to the question about quitting.
    Do("back");
    EXPECT_TRUE(Shows("Rooms/ENV_QMR_Scene"));
    Do("back");
    EXPECT_FALSE(Shows("FurnitureTab"));
    Do("back");
    Do("until visible QuitPopup");
}

TEST_F(ShopTest, OpensOnANewItemWhichIsThenNewNoLonger) {
    // A restart, because the new items have to be in place before the room and its shop button
    // appear.
    EnterCastle([] {
        Player().SetLevel(Item(shopSofa).levelUnlock + 1);
        // The doubled braces are fmt's escapes and come out single. The Gone id stands first, so
        // the shop has to get past it to the sofa.
        Player().SetRawNewItemData(fmt::format(R"({{"list": ["ITEM_GS_CollOak_Gone", "{}"]}})", shopSofa));
        // Drops the lists already held in memory, so that the data set above is what gets read.
        ItemInventory::ForgetLists();
    });
    EXPECT_TRUE(Shows("ShopButton/New"));
    Tap("ShopButton");
    EXPECT_TRUE(Shows(shopSofa + "/Card/New"));
    Tap("Panel/Close");
    // Opening the shop and closing it again is enough to make the item old; nothing was bought or
    // tapped.
    EXPECT_FALSE(ItemInventory::IsNewUnlocked(Item(shopSofa)));
    EXPECT_FALSE(Shows("ShopButton/New"));
}

TEST_F(ShopTest, ASavedPageThatNoLongerExistsGivesTheListOfRooms) {
    // Both numbers are set beyond the existing pages, and the shop must fall back to the list of
    // rooms when it opens.
    SaveManager::Instance()->SetInt("lastShopTab", 7);
    SaveManager::Instance()->SetInt("lastShopRoomIndex", 40);
    Tap("ShopButton");
    EXPECT_TRUE(Shows("Rooms/ENV_GS_Scene"));
}

}  // namespace
