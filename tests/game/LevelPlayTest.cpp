/*
 * Plays levels from the first swap to the panels that follow, and checks what the player wins,
 * pays or keeps on the way. Most tests write a small level with a chosen goal and number of moves,
 * make one of its known swaps with `Move`, and go through the panels with `Press`. `State`,
 * `Player` and `Sounds` read the game through the same text commands that drive it. Several tests
 * end by letting the greedy bot win level 1, where anything left over from the level before would
 * show. The last ones cover the bot, the audit and the wording of refusals.
 */
#include "game/GameTest.h"
#include "level/avatar/AvatarAnimations.h"
#include "playtest/IsoTime.h"
#include "playtest/MoveFinder.h"
#include "playtest/Sight.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

// The small level has three shelves with one move each, and no spawners, so nothing in it is left to chance.
constexpr char matchRed[] = "swap 0 2 0 3";
// The four numbers are row, column, row, column. Row 2 starts 706,706,704,706, so trading columns
// 2 and 3 puts three 706 tiles side by side in columns 0 to 2. `matchRed` does the same with the
// 702 tiles of row 0.
constexpr char matchBlue[] = "swap 2 2 2 3";
// The corner is column 4 of row 4, outside both of these matches, so its tile is still on the
// board when one of them wins the level.
constexpr char plainCorner[] = "704";
constexpr char bombInCorner[] = "1204";

/// Plays whole levels as a player would, with nothing but touches.
class LevelPlayTest : public GameTest {
protected:
    LevelPlayTest() { Start(); }

    // Goals are given in the level's own notation, such as `Red(3)` and `Moves(10)`. The file has
    // the same name each time, so a second level in one test replaces the first.
    std::string WriteSmallLevel(std::string_view win, std::string_view lose, std::string_view corner = plainCorner) {
        const Json blank = ToJson(std::vector<std::string>(5, "0,0,0,0,0"));
        // The rows of 8 come out as places without a cell, which keeps the three rows of tiles
        // apart.
        const Json layout = Json::Array({"702,702,703,702,704", "8,8,8,8,8", "706,706,704,706,703", "8,8,8,8,8",
                                         fmt::format("705,705,707,705,{}", corner)});
        const Json level = Json::Object({{"maxColors", 6},
                                         {"avatar", "Growlen"},
                                         {"win", win},
                                         {"lose", lose},
                                         {"specials", ""},
                                         {"layout", layout},
                                         {"spawners", blank},
                                         {"eligibleSpawners", blank}});
        return folder.Write("small.json", level.Dump()).string();
    }

    void OpenSmallLevel(std::string_view win, std::string_view lose, std::string_view corner = plainCorner) {
        Do("level " + WriteSmallLevel(win, lose, corner));
    }

    // Waits out the whole cascade, so whatever a test reads next belongs to a settled board.
    void Move(std::string_view swap) {
        Do(swap);
        Do("until stable");
    }

    // The second between seeing the button and tapping it gives a panel that is still moving time
    // to come to rest.
    void Press(const std::string& button) {
        Do("until visible " + button);
        Do("wait 1");
        Do("tap " + button);
    }

    std::string State() { return Do("board")["state"].AsString(); }
    int Player(std::string_view what) { return Do("player")[what].AsInt(); }
    static std::string AvatarPose() {
        return AvatarAnimations::Instance()->GetComponent<Animator>()->CurrentState().name;
    }

    // Reading empties the list, so a call gives what was posted since the call before.
    std::vector<std::string> Sounds() { return FromJson<std::vector<std::string>>(Do("sounds")["events"]); }

    /// The amounts that the win panel shows with a coin, top to bottom.
    std::vector<int> CoinsOnWinPanel() {
        constexpr std::string_view coin = "<sprite index=2>";
        std::vector<int> amounts;
        const Json ui = Do("ui");
        for (const Json& item : ui["items"].Items()) {
            const std::string& text = item["text"].AsString();
            if (Strings::Contains(item["path"].AsString(), "WinPanel") && text.starts_with(coin)) {
                // A text of `<sprite index=2>120` gives 120. `std::stoi` throws if no number
                // follows the coin.
                amounts.push_back(std::stoi(text.substr(coin.size())));
            }
        }
        return amounts;
    }

    // A score of 0 shows that nothing was carried over, and the won audit shows that the board
    // still works from start to end.
    void ExpectNextLevelToPlay() {
        Do("level 1");
        EXPECT_EQ(Do("board")["score"], Json(0));
        EXPECT_EQ(Do("audit greedy")["won"], Json(true));
    }

    void ExpectCastleAndThenAnotherLevel() {
        Do("until scene RoomMenu");
        ExpectNextLevelToPlay();
    }

    TempFolder folder;
};

TEST_F(LevelPlayTest, AWinFiresTheSpecialTilesLeftAndPaysWhatItsPanelAddsUp) {
    // The first of ten moves meets the goal, so unused moves and the bomb are both left over when
    // the level is won.
    OpenSmallLevel("Red(3)", "Moves(10)", bombInCorner);
    Move(matchRed);
    EXPECT_EQ(State(), "GameStateWin");
    EXPECT_THAT(Sounds(), Contains("radiusbomb_destroy_sfx"));

    Do("wait 3");
    const std::vector<int> coins = CoinsOnWinPanel();
    // The checks below index the list, so a wrong count has to stop the test here.
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_GT(coins[0], 0);
    EXPECT_GT(coins[1], 0);
    EXPECT_EQ(coins[2], coins[0] + coins[1]);
    // The level has already gone up while the panel is still open, so it does not depend on the
    // tap on Ok.
    EXPECT_EQ(Player("level"), 2);
    EXPECT_EQ(AvatarPose(), "Dance");

    Press("WinPanel/Panel/Ok");
    ExpectCastleAndThenAnotherLevel();
}

TEST_F(LevelPlayTest, TheFreeFallFiresASpecialTileTwoSecondsInAndThenOneEveryTwoSeconds) {
    OpenSmallLevel("Red(3)", "Moves(10)", bombInCorner);
    // Drops what was recorded while the level opened, so that the lists read further down begin
    // with the move.
    game->TakeBoardEvents();
    game->TakeTimedSounds();
    Move(matchRed);
    Do("wait 8");

    std::vector<double> moments = {-1};  // the free fall's start, then each bomb as it lights
    for (const Playtest::Moment& event : game->TakeBoardEvents()) {
        // If the event is not raised, the first entry stays at -1 and the assertion below stops
        // the test.
        if (event.name == "OnBoardFreeFall") moments.front() = event.seconds;
    }
    for (const Playtest::Moment& sound : game->TakeTimedSounds()) {
        if (sound.name == "radiusbomb_blocker5_sfx") moments.push_back(sound.seconds);
    }
    ASSERT_GT(moments.front(), 0);
    ASSERT_GE(moments.size(), 2u) << "the bomb left in the corner fires";
    // Each entry is measured from the one before: a free fall at 4 s with bombs at 6 s and 8 s
    // gives two gaps of 2 s, and each gap may be off by one frame.
    for (std::size_t next = 1; next < moments.size(); ++next) {
        EXPECT_NEAR(moments[next] - moments[next - 1], 2, Playtest::frameSeconds) << "bomb " << next;
    }
}

TEST_F(LevelPlayTest, AGoalMetWithTheLastMoveIsAWin) {
    OpenSmallLevel("Red(3)", "Moves(1)");
    // This swap meets the goal and uses up the moves at once, and the goal has to count for more.
    Move(matchRed);
    EXPECT_EQ(State(), "GameStateWin");
    Press("WinPanel/Panel/Ok");
    ExpectCastleAndThenAnotherLevel();
}

TEST_F(LevelPlayTest, TheOfferIsPaidOnceHoweverOftenItIsTappedAndTheLevelCanThenBeWon) {
    OpenSmallLevel("Blue(3)", "Moves(1)");
    const int crystals = Player("hardCurrency");
    // Red tiles do not count towards `Blue(3)`, so the single move is spent in vain and the offer
    // comes up.
    Move(matchRed);
    ASSERT_EQ(State(), "GameStateLoseOffer");
    Do("wait 1");
    EXPECT_EQ(AvatarPose(), "Mope");

    // Both points are worked out before the first tap, because a tap by name could be refused once
    // the panel is on its way out. Of the three taps just the first may count: 9 crystals are paid
    // once, and the moves go from 0 to 5.
    const Vec2 buy = Sight::PointToTap("OfferPanel/Panel/Buy");
    const Vec2 giveUp = Sight::PointToTap("OfferPanel/Panel/GiveUp");
    for (const Vec2& point : {buy, buy, giveUp}) game->Tap(point);
    Do("until state GameStateRunning");
    Do("wait 1");
    EXPECT_EQ(Player("hardCurrency"), crystals - 9);
    EXPECT_EQ(Do("board")["moves"], Json(5));
    EXPECT_NE(AvatarPose(), "Mope");

    Move(matchBlue);
    EXPECT_EQ(State(), "GameStateWin");
    Press("WinPanel/Panel/Ok");
    ExpectCastleAndThenAnotherLevel();
}

TEST_F(LevelPlayTest, RefusingTheOfferAndRetryingStartsTheLevelAfresh) {
    OpenSmallLevel("Blue(3)", "Moves(1)");
    // The layout is fixed and nothing spawns, so the board after a retry can be compared with this
    // one cell for cell.
    const Json fresh = Do("board");
    const int crystals = Player("hardCurrency");
    Move(matchRed);
    Press("OfferPanel/Panel/GiveUp");
    Press("LosePanel/Panel/Retry");
    Press("ObjectivePanel/Panel/Play");
    Do("until stable");

    const Json again = Do("board");
    for (const char* member : {"state", "moves", "score", "goals", "cells"}) EXPECT_EQ(again[member], fresh[member]);
    EXPECT_EQ(Player("hardCurrency"), crystals);
    Move(matchBlue);
    EXPECT_EQ(State(), "GameStateWin");
    ExpectNextLevelToPlay();
}

TEST_F(LevelPlayTest, QuittingFromPauseInMidCascadeLeavesNothingBehind) {
    Do("level 2");
    Press("Pause");
    Do("wait 1");
    // The place of Exit is noted while the panel is at rest, since the tap that matters comes 0.3
    // s after Pause.
    const Vec2 exit = Sight::PointToTap("PausePanel/Panel/Exit");
    Do("tap PausePanel/Panel/Resume");
    Do("wait 1");

    // Unlike `Move`, this does not wait for the board to settle. `std::ranges::max` needs at least
    // one swap to choose from.
    LevelSight::Drag(*game, std::ranges::max(FindSwaps(LevelSight::Logic()), {}, &RatedSwap::rating).swap);
    Do("tap Pause");
    Do("wait 0.3");
    // These two make sure that the exit falls into a cascade: the match has scored, but the board
    // does not take the next move yet.
    ASSERT_GT(Do("board")["score"].AsInt(), 0);
    ASSERT_FALSE(LevelSight::TakesMoves());
    game->Tap(exit);
    Do("until scene RoomMenu");
    EXPECT_EQ(Player("level"), 2);
    ExpectNextLevelToPlay();
}

TEST_F(LevelPlayTest, CancellingTheObjectivePanelCostsNothing) {
    OpenSmallLevel("Blue(3)", "Moves(1)");
    Move(matchRed);
    Press("OfferPanel/Panel/GiveUp");
    Press("LosePanel/Panel/Retry");
    // Taken after the loss, so the comparison shows just what closing the panel costs.
    const Json before = Do("player");
    Press("ObjectivePanel/Panel/Close");
    Do("until scene RoomMenu");

    const Json after = Do("player");
    for (const char* member : {"level", "coins", "hardCurrency", "boosters"}) EXPECT_EQ(after[member], before[member]);
    ExpectNextLevelToPlay();
}

TEST_F(LevelPlayTest, TheBoardIsDescribedAndHeardAsItIsPlayed) {
    OpenSmallLevel("Red(3);Blue(4)", "Moves(8)");
    // Row 0 would become 702,702,703,704,702, which has no three alike side by side, so the swap
    // is undone.
    Move("swap 0 3 0 4");
    EXPECT_THAT(Sounds(), IsSupersetOf({"swap_sfx", "swap_bad_sfx"}));
    Move(matchBlue);
    EXPECT_THAT(Sounds(), IsSupersetOf({"swap_sfx", "match_sfx", "Combo2_Sfx"}));

    const Json board = Do("board");
    // The undone swap is not charged: of 8 moves, just the blue one is gone.
    EXPECT_EQ(board["moves"], Json(7));
    EXPECT_EQ(board["goals"], Json::Parse(R"([{"have": 0, "need": 3}, {"have": 3, "need": 4}])"));
    const Json& cells = board["cells"];
    EXPECT_EQ(cells[0][2]["tile"], Json("NormalTile"));
    EXPECT_EQ(cells[0][2]["color"], Json("Green"));
    // A place without a cell is null itself, whereas a cell that the match emptied is still there
    // and has a null tile.
    EXPECT_TRUE(cells[1][2].IsNull());
    EXPECT_TRUE(cells[2][2]["tile"].IsNull());
}

TEST_F(LevelPlayTest, TheGreedyBotGoesForTheGoal) {
    // With one move to play, a bot that picked the red match would lose.
    OpenSmallLevel("Blue(3)", "Moves(1)");
    const Json result = Do("bot");
    EXPECT_EQ(result["won"], Json(true));
    EXPECT_EQ(result["movesUsed"], Json(1));
}

TEST_F(LevelPlayTest, TheAuditFindsAHoldThatIsLeft) {
    OpenSmallLevel("Blue(3)", "Moves(3)");
    LevelSight::Logic().Board().At({0, 1}).SetLockCount(1);
    EXPECT_EQ(WhyNot("audit greedy"), "cell 0 1 is still held");
    OpenSmallLevel("Blue(3)", "Moves(3)");
    // The reference has to be taken after the level is opened again, or it would belong to the
    // board before.
    Match3BoardPiece& cell = LevelSight::Logic().Board().At({0, 1});
    cell.SetBlockCount(1);
    cell.hasFrimble = true;  // but no runner stands there
    EXPECT_EQ(WhyNot("audit greedy"), "cell 0 1 is still held");
    // Under this lock the board does not settle, so the bot runs into its time limit instead of
    // reaching an audit.
    LevelSight::Logic().SetUnstableLock(1);
    EXPECT_THAT(WhyNot("bot"), HasSubstr("waited 120 s"));
}

// On this board a runner is let out of its pile in the frame in which the board settles, and holds its cell.
TEST_F(LevelPlayTest, TheAuditLeavesARunnerItsCell) {
    // Seed and clock are both fixed so that the board plays out the same way on each run.
    Start({.seed = 2643, .clock = ParseIsoTime("2030-05-17T09:30:00Z")});
    Do("level mixed 2643");
    Do("audit greedy");
}

TEST_F(LevelPlayTest, LevelCommandsSayWhyTheyCannotBeCarriedOut) {
    // Has to come before the first level is opened.
    EXPECT_EQ(WhyNot("bot"), "no level is running");
    EXPECT_EQ(WhyNot("level 9999"), "there is no level 9999");
    EXPECT_THAT(WhyNot("level " + WriteSmallLevel("Red(many)", "Moves(3)")), HasSubstr("many"));
    OpenSmallLevel("Red(3)", "Moves(3)");
    // Row 1 is one of the rows of 8, and the refusal names the row before the column.
    EXPECT_EQ(WhyNot("swap 0 0 1 0"), "there is no cell at row 1, column 0");
}

}  // namespace
