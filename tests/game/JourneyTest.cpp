#include "engine/render/Camera.h"
#include "engine/widgets/Pointer.h"
#include "game/RoomTest.h"
#include "game/RunLength.h"
#include "playtest/IsoTime.h"
#include "rooms/pickups/RoomRewardController.h"

namespace {

// Whoever wins levels and spends the coins has got that far before playing these.
constexpr int firstStarLevel = 4;
constexpr int secondRoomLevel = 12;
/// What the first lesson has the player buy.
constexpr char firstPurchase[] = "ITEM_GS_CollOak_Stool";

/// Plays from a fresh save as a new player would. It looks at the game's state, but changes it only by touches.
class JourneyTest : public RoomTest {
protected:
    /// Each test picks its own seed.
    void SetUp() override {}

    void StartAfresh(std::uint64_t seed) {
        bought.clear();
        // A morning, so that the journey ends on the day it began and no day's reward stands in front of Play.
        Start({.seed = seed, .clock = ParseIsoTime("2030-05-17T08:00:00Z")});
        Tap("Play");
        Do("wipe");
        Tap("StarMenuPopup(Clone)/Panel/Ok");
        // The first lesson leads through the shop to the hall's first piece.
        Tap("ShopButton");
        Tap("Rooms/ENV_GS_Scene");
        TapCard(firstPurchase);
        Do("wait 2");
        Tap("Buttons/Confirm");
        WaitForMeter();
        bought.insert(firstPurchase);
    }

    /// From the room and back to it, trying again as often as it takes.
    void WinLevel() {
        constexpr int mostTries = 40;
        const int level = Player().Level();
        Tap("PlayButton");
        WinOnBoard(fmt::format("level {}", level), mostTries);
        if (WaitForEither("UnlockPanel/Panel/Ok", "PlayButton")) Press("UnlockPanel/Panel/Ok");
        WaitForRoom();
        EXPECT_EQ(Player().Level(), level + 1);
        // After the first win the game's loop is shown once.
        if (level == 1) Press("HelpLoopPanel(Clone)/Panel/Answers/Ok");
    }

    /// Those behind a button or a speech bubble are left to fly by themselves.
    void CollectPickups() {
        for (const Ref<RoomRewardController>& pickup : FindComponents<RoomRewardController>()) {
            if (!pickup) continue;
            const Vec2 point = Camera::Main()->WorldToScreen(pickup->Object().Position());
            if (!Pointer::WidgetAt(point)) game->Tap(point);
        }
        game->WaitUntil([] { return !FindComponent<RoomRewardController>(); }, "the last pickup");
    }

    /// What the shop offers for the open room that the player has not got yet, in the shop's order.
    std::vector<ShopObject> Wishes() const {
        std::vector<ShopObject> wishes;
        for (const ShopObject& item : Player().SortedItemList()) {
            if (IsOnSale(item) && item.GetShopRoomIndex() == Player().CurrentRoomIndex()) wishes.push_back(item);
        }
        return wishes;
    }

    /// In any room: whoever has bought out the last one can still go back to the others.
    bool HasAnythingLeftToBuy() const {
        return std::ranges::any_of(Player().SortedItemList(), [this](const ShopObject& item) {
            return IsOnSale(item) && item.GetShopRoomIndex() >= 0;
        });
    }

    bool IsOnSale(const ShopObject& item) const {
        return item.levelUnlock < Player().Level() && !bought.contains(item.prefabID);
    }

    /// Stops early when a new room is announced.
    void SpendCoins() {
        for (const ShopObject& item : Wishes()) {
            if (item.cost > Player().Coins()) continue;
            Buy(item.prefabID);
            bought.insert(item.prefabID);
            if (Shows("StarMilestonePopup")) Press("StarMilestonePopup(Clone)/Panel/Answers/Ok");
            if (IsRoomAnnounced()) return;
        }
    }

    void WinAndSpend() {
        WinLevel();
        CollectPickups();
        SpendCoins();
    }

    /// Spends in each room until the next one is announced, and goes in.
    void WinSpendAndMoveOn() {
        WinAndSpend();
        if (!IsRoomAnnounced()) return;
        Press("NewRoomUnlockedPopup3d(Clone)/Panel/Answers/Ok");
        const std::string next = Player().RoomScenes().at(Player().NumUnlockedRooms() - 1);
        Do(fmt::format("until scene {}", next));
        openedAtLevel[next] = Player().Level() - 1;
        Do("wipe");
        Do("wait 20");  // its story, which after dust ends on the room's first mission
        if (Shows("StarMenuPopup(Clone)/Panel/Ok")) Tap("StarMenuPopup(Clone)/Panel/Ok");
        EXPECT_FALSE(Wishes().empty()) << "the shop has nothing for " << next;
    }

    void PlayIntoTheSecondRoom() {
        while (Player().Stars() == 0 && Player().Level() < firstStarLevel) WinAndSpend();
        ASSERT_GT(Player().Stars(), 0);
        while (!IsRoomAnnounced() && Player().Level() < secondRoomLevel) WinAndSpend();
        ASSERT_TRUE(IsRoomAnnounced());
        hallAsLeft = Do("player")["placed"];

        Press("NewRoomUnlockedPopup3d(Clone)/Panel/Answers/Ok");
        Do("until scene ENV_QMR_Scene");
        Do("wipe");
        Do("wait 3");
        EXPECT_FALSE(Wishes().empty()) << "the shop has nothing for the new room";
    }

    static bool IsRoomAnnounced() { return Shows("NewRoomUnlockedPopup3d"); }

    std::set<std::string> bought;
    std::map<std::string, int> openedAtLevel;
    Json hallAsLeft;
};

TEST_F(JourneyTest, ANewPlayerFurnishesTwoRoomsAndFindsAllKeptAfterARestart) {
    StartAfresh(1);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheSecondRoom());
    WinAndSpend();
    ASSERT_GT(Player().Beauty(), 0);
    const Json before = Do("player");

    game->Restart();
    Tap("Play");
    WaitForRoom();
    const Json after = Do("player");
    for (const char* field : {"level", "coins", "hardCurrency", "stars", "beauty", "boosters", "placed"}) {
        EXPECT_EQ(after[field].Dump(), before[field].Dump()) << field;
    }

    Tap("DoorsButton");
    Do("until scene Doors_2");
    Do("wait 2");
    Do("drag 550 450 900 450 0.3");  // to the hall's door
    Do("wait 1");
    Do("tap 640 400");
    Do("until scene ENV_GS_Scene");
    WaitForRoom();
    EXPECT_EQ(Do("player")["placed"].Dump(), hallAsLeft.Dump());
}

TEST_F(JourneyTest, ThereIsSomethingToBuyUpToTheLastLevelAndThenPlaySaysSo) {
    for (int seed = 1; seed <= RunLength(1, 8); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        StartAfresh(seed);
        openedAtLevel.clear();
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheSecondRoom());
        while (!Player().HasCompletedAllNormalLevels()) WinSpendAndMoveOn();
        EXPECT_GT(Player().Level(), 30);
        for (const auto& [room, level] : openedAtLevel) std::cout << room << " opened after level " << level << "\n";
        EXPECT_EQ(Player().LastCastleScene(), Player().RoomScenes().back()) << "a room stays shut to the end";
        EXPECT_TRUE(HasAnythingLeftToBuy());
    }

    game->Restart();
    Tap("Play");
    WaitForRoom();
    Tap("PlayButton");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Every level won!");
    Tap("Answers/Ok");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Growlen's Trials");
    Tap("Panel/Close");
    Tap("ShopButton");
    EXPECT_TRUE(Shows("FurnitureTab"));
}

}  // namespace
