/*
 * Watches new tiles enter the board: how they fall in from a spawner, when they are held back, and
 * which colour they get. Spawner codes are laid out cell by cell like the tiles, and a second grid
 * marks the cells that may take a queued rule.
 */
#include "board/spawning/ProbabilisticSpawnController.h"
#include "board/turn/Holds.h"
#include "engine/physics/Collider.h"
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SpawnerTest = BoardTest;

TEST_F(SpawnerTest, NewTilesComeOutFromBehindTheMaskAsAStreamThatNeverOverlaps) {
    Load({".", ".", ".", ".", "."}, {.spawners = {"708"}});
    BuildBoard();
    Logic().StartGame();
    const auto checkStream = [] {
        const TileList tiles = Logic().Board().Tiles();
        for (size_t index = 0; index < tiles.size(); ++index) {
            const NormalTile& tile = *tiles[index];
            // Runs on each step until the board settles. A tile above the top edge must be moving
            // and set back in depth. The spacing check relies on Tiles listing the column from top
            // to bottom.
            EXPECT_TRUE(tile.LocalPosition().y < 0.5f || (tile.LocalPosition().z > 0 && tile.IsMoving()));
            if (index > 0) {
                EXPECT_GT(tiles[index - 1]->LocalPosition().y - tile.LocalPosition().y, 0.7f);
            }
        }
        return IsSettled();
    };
    ASSERT_TRUE(StepUntil(checkStream, 5));

    ASSERT_EQ(Logic().Board().Tiles().size(), 5U);
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) {
        EXPECT_TRUE(tile->cachedCollider->IsEnabled());
        EXPECT_EQ(tile->LocalPosition(), tile->BoardPiece()->LocalPosition());
    }
}

TEST_F(SpawnerTest, ABlockedSpawnerRefillsOnceItIsFree) {
    Start({"R"}, {.spawners = {"703"}});
    CellBlock block(Cell({0, 0}));
    Hit({0, 0});
    EXPECT_THAT(Picture(), ElementsAre("."));
    block.Release();
    Wait(1);
    EXPECT_THAT(Picture(), ElementsAre("G"));
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::NormalTile), 1);
}

TEST_F(SpawnerTest, ASpawnerDoesNotWaitForATileThatWasCarriedUpAndRestsThere) {
    Start({"X .", ". X"}, {.spawners = {"0 0", "703 0"}});
    const CellLock lock(Cell({0, 1}));
    Cell({1, 0}).MoveTileTo(Cell({0, 1}));
    Cell({0, 1}).ResetTilePosition();
    Wait(1);
    EXPECT_THAT(Picture(), ElementsAre("X G", "G X"));
}

TEST_F(SpawnerTest, ImmediateRulesGoToEligibleSpawnersOneASecond) {
    // The first blue goes to column 1. Column 3 is eligible too, but is refilled within the same
    // second and gets its usual G, so one rule stays queued. After a second's wait the next refill
    // there takes it. Column 0 is not eligible and gets G throughout.
    Start({"R R X R"}, {.spawners = {"703 703 0 703"}, .eligibleSpawners = {"0 706 0 (705|706)"}});
    const RuleEntry blue(TileSpawnType::NormalTile, TileColorType::Blue);
    Logic().AddToImmediateSpawnList(blue, 2);
    TileAt({0, 0})->Destroy();
    TileAt({0, 1})->Destroy();
    Hit({0, 3});
    EXPECT_THAT(Picture(), ElementsAre("G B X G"));
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::NormalTile), 1);

    Wait(1);
    Hit({0, 3});
    EXPECT_THAT(Picture(), ElementsAre("G B X B"));
    EXPECT_THAT(Logic().immediateSpawnList, IsEmpty());
}

TEST_F(SpawnerTest, ARuleQueuedBeforeTheBoardIsBuiltGivesAnEligibleCellItsFirstTile) {
    Load({"R G"}, {.eligibleSpawners = {"706 0"}});
    Logic().AddToImmediateSpawnList(RuleEntry(TileSpawnType::NormalTile, TileColorType::Blue));
    BuildAndStart();
    EXPECT_THAT(Picture(), ElementsAre("B G"));
    EXPECT_THAT(Logic().immediateSpawnList, IsEmpty());
}

TEST_F(SpawnerTest, RandomColoursLeanTowardsTheRareOnes) {
    // Shares of 40, 30, 20 and 10 per cent for the four slots.
    Start({"712 713 712 713 712", "713 712 714 715 714"}, {.maxColors = 4});
    constexpr int draws = 20000;
    std::array<int, 4> counts{};
    for (int draw = 0; draw < draws; ++draw)
        ++counts.at(ProbabilisticSpawnController::Instance()->GetRandomTileColor());
    // Each chance is one minus the slot's share, divided by three: a share of 40 per cent gives
    // 0.6 / 3 = 0.2, and one of 10 per cent gives 0.9 / 3 = 0.3. The tolerance of 240 draws is
    // narrow enough to keep neighbouring slots apart.
    const std::array chances{0.2, 0.233, 0.267, 0.3};
    for (size_t slot = 0; slot < counts.size(); ++slot) EXPECT_NEAR(counts[slot], chances[slot] * draws, 0.012 * draws);
}

}  // namespace
