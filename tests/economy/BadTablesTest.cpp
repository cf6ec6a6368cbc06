/*
 * Launches the game with values that are out of range and checks what is refused and what is kept.
 * A test changes a table or a setting first and then calls Launch, which writes them out and
 * starts the managers that read them. TakeErrors gives the refusals, and the player or a manager
 * shows which rows survived. Tests that try several values launch again for each one, with
 * SCOPED_TRACE naming the value that failed.
 */
#include "economy/EconomyTest.h"
#include "economy/events/EventsManager.h"
#include "economy/lives/LivesSystem.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Numbers are quoted because the tables hold text. Price and moves are passed as strings, so a
// test can write one that is out of range; hammers fills powerup1, and the other boosters stay at
// 0.
std::string PriceRow(int number, const std::string& price, const std::string& moves, const std::string& hammers = "0") {
    return fmt::format(R"({{"purchaseNumber": "{}", "hardCurrencyPrice": "{}", "bonusMoves": "{}", "powerup1": "{}",
        "powerup2": "0", "powerup3": "0", "powerup4": "0", "powerupArrangement": "Random"}})",
                       number, price, moves, hammers);
}

/// A value that a content author wrote wrong: the error that it leaves names its file, its row and the reason.
auto Refusal(const std::string& file, const std::string& row, const std::string& reason) {
    // The three parts may stand in any order within one error, and the rest of its wording is
    // free.
    return AllOf(HasSubstr(file), HasSubstr(row), HasSubstr(reason));
}

class BadTablesTest : public EconomyTest {};

}  // namespace

// Only the rows that make a sound offer are kept: the others would pay the player for playing on, or take moves away.
TEST_F(BadTablesTest, OutOfMovesPricesBelowNothingAreRefused) {
    // Rows 1 to 4 each hold something below 0, rows 5 and 6 do not. Row 2 has both a bad price and
    // bad moves but is expected to leave one error, for the price: the first bad value settles the
    // row.
    SetTable("outOfMovesPrices",
             Strings::Join({PriceRow(1, "-2147483648", "5"), PriceRow(2, "-9", "-5"), PriceRow(3, "12", "-5"),
                            PriceRow(4, "15", "5", "-1"), PriceRow(5, "0", "0"), PriceRow(6, "24", "5", "2")},
                           ","));
    Launch();
    // The space after the number keeps "Row 1 " from matching a row such as 10. ElementsAre also
    // demands exactly these four errors in the order of the rows.
    EXPECT_THAT(TakeErrors(), ElementsAre(Refusal("outOfMovesPrices", "Row 1 ", "\"hardCurrencyPrice\" is -2147483648"),
                                          Refusal("outOfMovesPrices", "Row 2 ", "\"hardCurrencyPrice\" is -9"),
                                          Refusal("outOfMovesPrices", "Row 3 ", "\"bonusMoves\" is -5"),
                                          Refusal("outOfMovesPrices", "Row 4 ", "\"powerup1\" is -1")));
    const std::vector<OutOfMovesPrices>& prices = player->OutOfMovesPriceList();
    // The two kept rows move up to places 0 and 1, so they are told apart by purchaseNumber. The
    // size is asserted first because the lines below index the list.
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].purchaseNumber, 5) << "a free offer of nothing more is odd, but sound";
    EXPECT_EQ(prices[1].purchaseNumber, 6);
    EXPECT_EQ(prices[1].hardCurrencyPrice, 24);
    EXPECT_EQ(prices[1].powerups[0], 2);
}

// Lives are never spent, but a maximum of none would still send every Play to the offer of lives.
TEST_F(BadTablesTest, AMaximumOfLivesBelowOneIsRefused) {
    // 1 is the lowest maximum that is accepted. A refused value becomes 1, not the fixture's usual
    // 5, and text that is no number is refused with the same reason as 0 or -3.
    for (const auto& [written, expected, refused] : std::vector<std::tuple<const char*, int, bool>>{
             {"5", 5, false}, {"1", 1, false}, {"0", 1, true}, {"-3", 1, true}, {"lots", 1, true}}) {
        SCOPED_TRACE(written);
        // Launch rebuilds the generalConfig table from settings, so a change made here counts from
        // the next Launch on.
        settings["MAX_LIVES"] = written;
        Launch();
        EXPECT_EQ(LivesSystem::MaxLives(), expected);
        EXPECT_EQ(LivesSystem::Instance()->Lives(), expected) << "a new player starts with a full count";
        const std::vector<std::string> errors = TakeErrors();
        if (refused) {
            // Contains, not ElementsAre: other errors may stand beside the refusal. The sound
            // values below must leave none at all.
            EXPECT_THAT(errors, testing::Contains(Refusal("generalConfig", "MAX_LIVES", "is below 1")));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
    }
}

TEST_F(BadTablesTest, ANegativeLevelRewardIsRefusedAndTheRowsAfterItKeepTheirLevels) {
    // The refused row still takes up its place with a reward of 0. Level 1 reads Coins(0), and
    // level 2 keeps its own 120.
    SetRecords("levelRewards", R"({"level": 1, "reward": -50}, {"level": 2, "reward": 120})");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(Refusal("levelRewards", "-50", "\"reward\" is -50, below 0")));
    player->SetLevel(1);
    EXPECT_EQ(player->GetLevelReward(), "Coins(0)");
    player->SetLevel(2);
    EXPECT_EQ(player->GetLevelReward(), "Coins(120)");
}

TEST_F(BadTablesTest, ANegativeEventLevelRewardIsRefused) {
    // The raw string needs the json delimiter: the text holds )" in "Green(1)", which would end a
    // plain R"( literal early.
    SetTable("eventLevels", R"json({"eventName": "Fair", "level": "1", "oldLevel": "", "layout": "1", "spawners": "#",
        "eligibleSpawners": "0", "maxColors": "4", "win": "Green(1)", "lose": "Moves(9)", "specials": "",
        "avatar": "Odrey"})json");
    files["eventLevelRewards"] = R"({"levelRewards": [{"eventName": "Fair", "level": 1, "reward": -7}]})";
    Launch();
    const Ref<EventsManager> events = EventsManager::Instance();
    // Launch makes no call of its own to the events manager, so the values are asked for here,
    // before the errors are collected.
    events->UpdateValues();
    EXPECT_THAT(TakeErrors(), ElementsAre(Refusal("eventLevelRewards", "-7", "\"reward\" is -7, below 0")));
    ASSERT_TRUE(events->GetLevel("Fair", 1, false));
    EXPECT_EQ(events->GetLevel("Fair", 1, false)->reward, "") << "the level keeps no reward";
}

// Rooms open in the order of their rows: one that cannot be read closes the castle from there on.
TEST_F(BadTablesTest, ANegativeRoomUnlockClosesTheRoomsFromThereOn) {
    // The third row is sound and needs 3 stars, but it stands behind the refused one. Even 100
    // stars therefore open one room; passing over the bad row would have given two.
    SetRecords("roomUnlocks", R"({"starsToUnlock": 0}, {"starsToUnlock": -2}, {"starsToUnlock": 3})");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(Refusal("roomUnlocks", "-2", "\"starsToUnlock\" is -2, below 0")));
    EXPECT_EQ(player->GetNumRoomsUnlockedForStars(0), 1);
    EXPECT_EQ(player->GetNumRoomsUnlockedForStars(100), 1);
}

TEST_F(BadTablesTest, ANegativeStoryCooldownIsRefused) {
    // Unlike the rooms, these rows do not depend on each other: the bad one is dropped and the one
    // after it stays.
    SetRecords("storyCooldown", R"({"id": "INTER_PLAYER", "number": -5, "type": "Hours", "priority": 1},
                                   {"id": "STAR_START_ROOM", "number": 2, "type": "Hours", "priority": 0})");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(Refusal("storyCooldown", "INTER_PLAYER", "\"number\" is -5, below 0")));
    ASSERT_EQ(player->StoryCooldownData().size(), 1u);
    EXPECT_EQ(player->StoryCooldownData()[0].id, "STAR_START_ROOM");
}

// A share below nothing would charge the player for selling.
TEST_F(BadTablesTest, ANegativeResaleValueIsRefused) {
    // The clock costs 500 in the fixture's items table, so a share of 0.5 sells it for 250. A
    // refused share counts as 0. The -0.5 shows that a fraction just under nothing is caught as
    // well as a whole number.
    for (const auto& [written, value, refused] : std::vector<std::tuple<const char*, int, bool>>{
             {"0.5", 250, false}, {"0", 0, false}, {"-0.5", 0, true}, {"-2", 0, true}}) {
        SCOPED_TRACE(written);
        SetTable("otherIncomes", Json::Object({{"id", "RESALE_VALUE"}, {"value", written}}).Dump());
        Launch();
        // Looked up again on each pass, because Launch quits the world and starts new managers.
        const ShopObject* clock = player->Items().Find("ITEM_GS_CollOak_Clock");
        ASSERT_TRUE(clock);
        EXPECT_EQ(clock->GetSellValue(), value);
        const std::vector<std::string> errors = TakeErrors();
        if (refused) {
            EXPECT_THAT(errors, ElementsAre(Refusal("otherIncomes", "RESALE_VALUE", "below 0")));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
    }
}
