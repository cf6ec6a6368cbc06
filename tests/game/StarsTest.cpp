/*
 * Plays the first room's stars through the screen: furniture is bought, popups are answered, and
 * coins, stars and rooms are checked. A star comes in a fixed order: the beauty reaches its goal,
 * the milestone popup is confirmed, and a story is told, whose end shows in the save as a key that
 * is gone. The second star is earned on top of the first, so the helpers build on one another.
 */
#include "engine/render/Camera.h"
#include "engine/widgets/Slider.h"
#include "game/RoomTest.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "save/SaveManager.h"

using testing::HasSubstr;

namespace {

// 60, 62 and 66 beauty; the hall's stars take 100 and 320.
const std::string starsSofa = "ITEM_GS_CollRoyal_Sofa";
const std::string starsTallClock = "ITEM_GS_CollScholar_Clock";
const std::string armour = "ITEM_GS_CollRoyal_Armour";

class StarsTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Player().SetLevel(30);
        Player().SetCoins(5000);
    }

    static int CostOf(const std::string& id) { return Player().Items().Find(id)->cost; }

    // The clock's 62 and the sofa's 60 make 122, past the goal of 100. Either alone falls short,
    // so the popup comes only after the second purchase.
    void EarnFirstStar() {
        Buy(starsTallClock);
        Buy(starsSofa);
        Tap("StarMilestonePopup(Clone)/Panel/Answers/Ok");
        WaitForStory(1);
    }

    void EarnSecondStar() {
        EarnFirstStar();
        // Three armours add 198 to the 122 already there, which is exactly 320: one point less on
        // any item and the star would not come. The story is left untold here, and callers wait
        // for it themselves.
        for (const std::string& id : {armour, armour, armour}) Buy(id);
        Tap("StarMilestonePopup(Clone)/Panel/Answers/Ok");
    }

    void WaitForStory(int star) {
        const std::string untold = Player().Rooms().GetStarEventName(star, true);
        // The key has to be there first, or the wait below would end at once without any story
        // having been told.
        EXPECT_TRUE(SaveManager::Instance()->HasKey(untold));
        game->WaitUntil([&] { return !SaveManager::Instance()->HasKey(untold); }, "the end of the star's story");
    }

    void Store(const std::string& id) {
        const Vec3 middle = SceneObject::Find(id + "_HR")->GetComponent<PlaceableBuildingV2>()->Center();
        const Vec2 onItem = Camera::Main()->WorldToScreen(middle);
        game->Drag(onItem, onItem, 0.2f, 1);
        Do("wait 1");
        Tap("Buttons/Store");
        WaitForMeter();
    }
};

TEST_F(StarsTest, TheMeterAndItsMenuTellTheWayToTheNextStar) {
    EXPECT_EQ(TextOf("Toaster/Mission"), "Furnish the empty hall");
    Buy(starsSofa);
    EXPECT_FLOAT_EQ(SceneObject::Find("Gauge")->GetComponent<Slider>()->NormalizedValue(), 0.6f);
    Tap("BeautyMeter");
    EXPECT_THAT(TextOf("Panel/Goal"), HasSubstr("40 more beauty"));
    EXPECT_EQ(TextOf("Slots/Coins/Amount"), "x100");
    EXPECT_FALSE(Shows("Slots/Crystals"));
}

TEST_F(StarsTest, AStarIsPaidOnceThoughLostAndRegained) {
    EarnFirstStar();
    const int coins =
        5000 - CostOf(starsTallClock) - CostOf(starsSofa) + Player().GetStarUnlockRewards(1, 1).softCurrency;
    EXPECT_EQ(Player().Coins(), coins);

    Store(starsSofa);
    EXPECT_EQ(Player().Stars(), 0);
    Tap("Toaster");
    // Only the clock's 62 is left, which is 38 short of 100.
    EXPECT_THAT(TextOf("Panel/Goal"), HasSubstr("38 beauty"));
    Tap("Panel/Close");

    Tap("ShopButton");
    Tap("InventoryTab");
    TapCard(starsSofa);
    WaitForMeter();
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_FALSE(Shows("StarMilestonePopup"));

    EnterCastle();
    EXPECT_FALSE(Shows("StarMilestonePopup"));
    EXPECT_EQ(Player().Coins(), coins);
}

TEST_F(StarsTest, TheSecondStarOpensTheSecondRoom) {
    const int colorBombs = Player().GetNumPowerups(GameManager::Powerups::ColorBomb);
    EarnSecondStar();
    EXPECT_EQ(Player().GetNumPowerups(GameManager::Powerups::ColorBomb), colorBombs + 1);
    EXPECT_EQ(TextOf("Panel/Message"), "Quiet Morning Room");
    EXPECT_EQ(Player().NumUnlockedRooms(), 2);

    Tap("Answers/Cancel");
    WaitForStory(2);
    EXPECT_EQ(Player().NewRoomToUnlock(), 0);
    EXPECT_EQ(Player().Rooms().unlockingRoom, 2);
    Tap("PlayButton");
    Do("until scene Game");
}

TEST_F(StarsTest, AnUnlockAfterADismissedAnnouncementLeavesTheButtonsAlive) {
    // The second room is already marked as unlocking before the star is earned, so no announcement
    // may follow.
    Player().Rooms().unlockingRoom = 2;
    EarnSecondStar();
    WaitForStory(2);
    EXPECT_FALSE(Shows("NewRoomUnlockedPopup3d"));
    Tap("PlayButton");
    Do("until scene Game");
}

TEST_F(StarsTest, StarsThatAreOwedArePaidOneForEachRecalculation) {
    Player().UpdateMaxNumberStarsPerRoom(0, 2);
    for (const int star : {1, 2}) {
        Player().CalculateCurrentRoomBeauty();
        // The second call comes before the popup is answered and must not pay the other star as
        // well: after the first pass the count is 1, not 2.
        Player().CalculateCurrentRoomBeauty();
        Tap("StarMilestonePopup(Clone)/Panel/Answers/Ok");
        WaitForStory(star);
        EXPECT_EQ(Player().RewardedNumberStarPerRoom().at(0), star);
    }
}

}  // namespace
