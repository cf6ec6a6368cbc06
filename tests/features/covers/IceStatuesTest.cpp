/*
 * Breaks a statue into five shards, sends them home and checks what the statue, its controller,
 * the goal and the score make of it. A break moves the statue to one of the controller's points
 * and reserves cells where the shards land. A landed shard that is hit returns, and with the fifth
 * one home the statue has one level less to go. After the last level the final statue takes no
 * more hits. Break and SendShardsHome play one such round, in that order, since before a break
 * there are no shards to send.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "board/special_tiles/BombTile.h"
#include "features/covers/statues/IceStatueController.h"
#include "features/covers/statues/IceStatueTile.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

// Swapping the O with the Y to its right turns the fourth row into Y Y Y O, a match whose third
// tile lies just below the statue at (2,2).
const BoardRows iceStatuesBoard{"? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?",
                                "Y Y O Y ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?"};

class IceStatues : public BoardTest {
protected:
    // The points are a mode followed by pairs of row and column: the default names (0,0), (0,5)
    // and (5,0). Whatever is passed as more must begin with its own semicolon.
    void StartWithStatue(const std::string& goal, const std::string& points = "Random,0,0,0,5,5,0",
                         const std::string& more = "") {
        Start(iceStatuesBoard,
              {.win = goal, .specials = "Tile(2,2,IceStatueTile,None);IceStatueController(" + points + ")" + more});
        statue = TileAt({2, 2}).As<IceStatueTile>();
        ASSERT_TRUE(statue);
    }
    static std::vector<Ref<IceStatueTile>> Shards() {
        std::vector<Ref<IceStatueTile>> shards;
        for (const Ref<NormalTile>& tile : Factory().GetComponentsInChildren<NormalTile>()) {
            const Ref<IceStatueTile> shard = tile.As<IceStatueTile>();
            // The statue and its shards share one type, so the main statue has to be filtered out,
            // as are shards already on their way home.
            if (shard && !shard->IsMainStatue() && !shard->IsShardReturning()) shards.push_back(shard);
        }
        return shards;
    }
    /// Breaks the statue with a match below it, and waits for the shards to land.
    void Break() {
        Swap({3, 2}, {3, 3});
        ASSERT_FALSE(statue->IsFullStatue());
    }
    void SendShardsHome() {
        for (const Ref<IceStatueTile>& shard : Shards()) {
            // The list was made before the first hit, so a shard may be gone or off its cell by
            // the time its turn comes.
            if (shard && shard->BoardPiece()) Hit(shard->BoardPiece()->BoardPosition());
        }
        Wait(2);
        Settle();
    }

    Ref<IceStatueTile> statue;
};

TEST_F(IceStatues, AMatchBesideBreaksItIntoFiveShardsApartOnPlainCellsAndItMovesToAPoint) {
    StartWithStatue("IceStatues(2)");
    const int& breaks = CountOf(IceStatueTile::OnGlobalIceStatueBreak);
    ASSERT_TRUE(BeginSwap({3, 2}, {3, 3}));
    // Stops at the moment of the break, while the landing cells are marked and the shards have yet
    // to land.
    ASSERT_TRUE(StepUntil([&] { return breaks == 1; }));
    std::vector<BoardCoord> reserved;
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        if (cell->willHaveSpecialTile) reserved.push_back(cell->BoardPosition());
    }
    ASSERT_EQ(reserved.size(), 5u);
    for (const BoardCoord place : reserved) {
        EXPECT_FALSE(IceStatueController::Instance()->IsStatueSpawnPoint(Cell(place))) << place.Label();
        for (const BoardCoord other : reserved) {
            if (other == place) continue;
            // The larger of the two distances must exceed 1, so shards do not touch even at a
            // corner: (1,1) and (2,2) give 1 and fail, (1,1) and (1,3) give 2 and pass.
            EXPECT_GT(std::max(std::abs(other.row - place.row), std::abs(other.col - place.col)), 1);
        }
    }
    EXPECT_EQ(statue->RemainingShards(), 5);
    Settle();
    EXPECT_EQ(Shards().size(), 5u);
    for (const Ref<IceStatueTile>& shard : Shards()) {
        EXPECT_FALSE(shard->IsSpawning());
        EXPECT_TRUE(shard->IsUserMoveable());
        EXPECT_EQ(shard->MainStatue(), statue);
    }
    EXPECT_TRUE(IceStatueController::Instance()->IsStatueSpawnPoint(*statue->BoardPiece()));
    EXPECT_EQ(statue->BoardPiece()->Tile(), statue);

    Hit(statue->BoardPiece()->BoardPosition());  // a broken statue takes no hit
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Shards().size(), 5u);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(IceStatues, AShardLandingIgnoresAHitAndOnceAllAreHomeTheStatueStandsFinerAndCounts) {
    StartWithStatue("IceStatues(2)");
    const int& returned = CountOf(IceStatueTile::OnGlobalIceShardReturned);
    ASSERT_TRUE(BeginSwap({3, 2}, {3, 3}));
    ASSERT_TRUE(StepUntil([&] { return !Shards().empty(); }));
    const Ref<IceStatueTile> landing = Shards().front();
    ASSERT_TRUE(landing->IsSpawning());
    // The shard is still landing, so this hit must be lost and not send it home.
    landing->Destroy();
    EXPECT_FALSE(landing->IsShardReturning());
    Settle();

    SendShardsHome();
    EXPECT_EQ(returned, 5);
    EXPECT_TRUE(Shards().empty());
    EXPECT_EQ(statue->RemainingShards(), 0);
    EXPECT_TRUE(statue->IsFullStatue());
    EXPECT_EQ(statue->ActiveStatueNum(), 0);
    EXPECT_EQ(statue->RemainingLevels(), 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_EQ(Score() >= 5 * 100 + 500, true);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(IceStatues, TheLastLevelShowsTheFinalStatueWinsAndTakesNoMoreHits) {
    StartWithStatue("IceStatues(1)");
    const int& breaks = CountOf(IceStatueTile::OnGlobalIceStatueBreak);
    Break();
    EXPECT_EQ(statue->ActiveStatueNum(), 4);
    SendShardsHome();
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_EQ(statue->RemainingLevels(), 0);
    // With no level left the statue counts as neither whole nor breakable, so Freeze refuses and
    // the hit adds no break.
    EXPECT_FALSE(statue->IsFullStatue());
    EXPECT_FALSE(statue->Freeze());
    Hit(statue->BoardPiece()->BoardPosition());
    EXPECT_EQ(breaks, 1);
}

TEST_F(IceStatues, RandomPointsAreEachVisitedOnceBeforeAnyAgain) {
    StartWithStatue("IceStatues(2)", "Random,0,0,0,5,5,0,5,5");
    std::set<Ref<Match3BoardPiece>> visited;
    // Four points and four picks: a set of 4 means that no point came twice. The fifth pick below
    // starts over instead of finding none.
    for (int visit = 0; visit < 4; ++visit) visited.insert(statue->ChooseRandomUnvisitedPiece());
    EXPECT_EQ(visited.size(), 4u);
    EXPECT_TRUE(statue->ChooseRandomUnvisitedPiece());
}

TEST_F(IceStatues, ABombOnItsPointExplodesWithoutATimeBombAndAPlainTileThereVanishes) {
    StartWithStatue("IceStatues(3)", "InOrder,0,5,5,0,5,5", ";Tile(0,5,BombTile,Red)");
    const Ref<NormalTile> bomb = TileAt({0, 5}), plain = TileAt({5, 0});
    const int& bombs = CountOf(NormalTile::OnStartNormalTileDestroy);
    // In order, the first break leads to (0,5), where the bomb stands, and the second to (5,0)
    // with its plain tile.
    Break();
    EXPECT_FALSE(bomb);
    EXPECT_GT(bombs, 0);
    EXPECT_EQ(TileAt({0, 5}), statue);
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) EXPECT_FALSE(tile.As<TimeBombTile>());
    SendShardsHome();
    Hit({0, 5});  // a hit breaks it as a match beside does
    EXPECT_FALSE(statue->IsFullStatue());
    EXPECT_FALSE(plain);
    EXPECT_EQ(TileAt({5, 0}), statue);
}

TEST_F(IceStatues, TheValidationRefusesAStatueWithoutItsGoalOrPoints) {
    const auto fault = [](const std::string& win, const std::string& specials) {
        return LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?", "? ? ?"}, {.win = win, .specials = specials})));
    };
    const std::string statue = "Tile(0,0,IceStatueTile,None)";
    EXPECT_THAT(fault("", statue + ";IceStatueController(Random,1,1)"), Optional(HasSubstr("needs the goal")));
    EXPECT_THAT(fault("IceStatues(2)", statue), Optional(HasSubstr("needs its points")));
    EXPECT_THAT(fault("IceStatues(2)", "IceStatueController(Random,1,1)"), Optional(HasSubstr("places no ice statue")));
    EXPECT_THAT(fault("IceStatues(3)", statue + ";IceStatueController(InOrder,1,1,1,2)"),
                Optional(HasSubstr("2 statue points in order for 3 levels")));
    EXPECT_THAT(fault("IceStatues(1)", statue + ";IceStatueController(Sometimes,1,1)"),
                Optional(HasSubstr("Random or InOrder")));
    // Random points may be used again, so one is enough for two levels, whereas two points in
    // order were too few for three.
    EXPECT_EQ(fault("IceStatues(2)", statue + ";IceStatueController(Random,1,1)"), std::nullopt);
}

}  // namespace
