/*
 * Covers drops, tiles that are collected when they come to rest on an exit cell, and the goal and
 * the controller that ask for them. Exits are marked by D in the spawner rows, or made by the
 * controller in the lowest cell of each column for life drops alone. Some cases play moves and
 * compare the board's picture and the goal's progress. Others call NewMove directly and watch the
 * spawn queue, as drops are requested by the move and enter through eligible columns.
 */
#include "board/goals/WinConditionList.h"
#include "data/ConfigManager.h"
#include "economy/lives/LivesSystem.h"
#include "features/creatures/drops/DropTileLife.h"
#include "features/kit/DropperHelper.h"
#include "features/kit/WinDestroyTilesDrop.h"
#include "support/board/BoardTest.h"

using DropTest = BoardTest;

TEST_F(DropTest, ADropThatLandsOnAnExitIsCollectedInItsOwnSlot) {
    Start({"903 902 Y", "R R B", "G O R"}, {.spawners = {"0 0 0", "D 0 0"}, .win = "Coal(1);Drop(2,9,9);Carrot(2)"});
    const int& dropped = CountOf(DropTile::OnDropTileDropped);

    // Row 1 becomes R R R and clears, so the top row falls one cell. The drop in column 0 lands on
    // the exit and vanishes; the one in column 1 lands beside it and stays.
    Swap({1, 2}, {2, 2});

    EXPECT_EQ(Picture(), (BoardRows{". . .", ". R:DropTile Y", "G O B"}));
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(1), "0 / 2");
    EXPECT_FALSE(Logic().IsGameOver());
}

TEST_F(DropTest, ASwapOntoAnExitCollectsOnlyIfItMakesAMatch) {
    const BoardSetup setup{.spawners = {"0 0 0", "0 0 D"}, .win = "Drop(1,9,9);Carrot(1)", .lose = "Moves(1)"};
    Start({"R B 902", "G Y R"}, setup);
    // Row 0 would read R B R, which is no run, so the swap is undone and the drop leaves the exit
    // again.
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(Picture(), (BoardRows{"R B R:DropTile", "G Y R"}));

    Start({"R R 902", "G Y R"}, setup);
    // Here the same swap makes R R R, so the drop may stay on the exit and is collected.
    Swap({0, 2}, {1, 2});
    EXPECT_TRUE(StepUntil([] { return Logic().LevelWon(); }, 5));
}

TEST_F(DropTest, DropsShrugOffLinesAndWaitAtAClosedExit) {
    Start({"902 Y", "R- B"}, {.spawners = {"0 0", "D 0"}});
    const Ref<DropperBehaviour> exit = Cell({1, 0}).GetComponent<DropperBehaviour>();
    // While closed, the exit lets the drop rest on it like an ordinary cell.
    exit->SetCanDrop(false);
    Hit({0, 0});
    Hit({1, 0});
    EXPECT_EQ(Picture(), (BoardRows{". .", "R:DropTile Y"}));
    // Opening is enough: the drop already lying there is collected without another move.
    exit->SetCanDrop(true);
    Wait(1);
    EXPECT_EQ(Picture(), (BoardRows{". .", ". Y"}));
}

TEST_F(DropTest, TheGoalAsksForNoMoreThanItNeedsOrMayHave) {
    Start({"R G", "B Y"},
          {.eligibleSpawners = {"902 0"}, .refills = true, .win = "Drop(1,2,2);Carrot(5)", .lose = "Moves(20)"});
    const auto queued = [] { return Logic().NumInImmediateSpawnList(TileSpawnType::DropTile); };
    Logic().loseConditions->NewMove();
    EXPECT_EQ(queued(), 0);
    // Five more moves still leave a single drop queued.
    for (int i = 0; i < 5; ++i) Logic().loseConditions->NewMove();
    EXPECT_EQ(queued(), 1);

    // Column 1 is not eligible for drops, so its refill leaves the queue as it is.
    Hit({0, 1});
    EXPECT_EQ(queued(), 1);
    // The refill of column 0 takes the queued drop. While it is on the board, five more moves ask
    // for no other.
    Hit({0, 0});
    for (int i = 0; i < 5; ++i) Logic().loseConditions->NewMove();
    EXPECT_TRUE(TileAt({0, 0}).Is<DropTile>());
    EXPECT_EQ(queued(), 0);
}

TEST_F(DropTest, AGoalOfNeitherCarrotsNorCoalIsMetWithNoProgressAndAsksForNothing) {
    Start({"R G", "B Y"}, {.eligibleSpawners = {"902 0"}, .refills = true, .win = "Drop(2,2,4)", .lose = "Moves(20)"});
    const Ref<WinDestroyTilesDrop> goal = Logic().winConditions->Get<WinDestroyTilesDrop>();
    // With nothing to collect, the goal counts as met from the start, though its progress is 0.
    EXPECT_TRUE(goal->Check());
    EXPECT_EQ(goal->CalculateObjectiveProgress(), 0);
    for (int i = 0; i < 5; ++i) Logic().loseConditions->NewMove();
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::DropTile), 0);
}

TEST_F(DropTest, AnExitShowsItsMarkerUnlessItsTemplateTurnsItOff) {
    Start({"R G"});
    AddTemplate("MarkedExit", R"({"extends": "Match3BoardPiece", "DropperBehaviour": {}})");
    // The first template leaves the flag out and so relies on the marker being on by default.
    AddTemplate("UnmarkedExit", R"({"extends": "Match3BoardPiece", "DropperBehaviour": {"visualIndicator": false}})");
    for (const auto& [name, isMarked] : {std::pair{"MarkedExit", true}, {"UnmarkedExit", false}}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> exit = Instantiate(name);
        const auto isMarker = [](const Ref<SceneObject>& child) {
            return child->Name().ends_with("Droptile_Indicator");
        };
        EXPECT_EQ(std::ranges::any_of(exit->Children(), isMarker), isMarked);
    }
}

TEST_F(DropTest, EveryColumnOfAWideBoardGetsAnExitForLifeDropsAlone) {
    Load({"R G R G R G R G R G 902", "B Y B Y B Y B Y B Y B", "G R G R G R G R G _ G"});
    // The controller has to exist before the board is built, which is why loading and starting are
    // separate steps here.
    Instantiate("DropperTileSpawnController");
    BuildAndStart();
    const Ref<NormalTile> life = Factory().SpawnSpecificTile(TileSpawnType::DropTileLife, TileColorType::None);

    // Column 9 has a hole in row 2, so its lowest cell is in row 1. In column 10 the exit is in
    // row 2, and the cell above it must refuse the same drop.
    for (const BoardCoord lowest : {BoardCoord{2, 0}, BoardCoord{1, 9}, BoardCoord{2, 10}}) {
        EXPECT_TRUE(DropperHelper::AllowsDropperType(Cell(lowest), *life));
        EXPECT_FALSE(DropperHelper::AllowsDropperType(Cell(lowest), *TileAt({0, 10})));
    }
    EXPECT_FALSE(DropperHelper::AllowsDropperType(Cell({1, 10}), *life));

    const int& granted = CountOf(DropTileLife::OnLifeDropped);
    ConfigManager::General().Init(R"({"rows": [{"id": "MAX_LIVES", "value": "5"}]})", {"id"}, "");
    const int lives = LivesSystem::Instance()->Lives();
    Factory().ReplaceTile(*TileAt({1, 0}), TileSpawnType::DropTileLife, TileColorType::None);
    // With the tile below removed, the life drop falls from row 1 onto the exit.
    Hit({2, 0});
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(LivesSystem::Instance()->Lives(), lives + 1);
    EXPECT_FALSE(DropperTileSpawnController::PrefsBitArrayAllowsSpawning());
}

TEST_F(DropTest, TheLifeDropperOfTheSpecialsFeedsLifeDropsDownToTheLowestCells) {
    Start({"G R G", "R G R"},
          {.refills = true, .lose = "Moves(9)", .specials = "DropperTileSpawnController;Spawnable(DropTileLife,None)"});
    const Ref<DropperTileSpawnController> dropper = FindComponent<DropperTileSpawnController>();
    ASSERT_TRUE(dropper);
    // The controller comes tuned from its template: it feeds life drops, and only after a few moves.
    EXPECT_EQ(dropper->ruleEntry.spawnType, TileSpawnType::DropTileLife);
    EXPECT_GT(dropper->movesSinceStartDelay, 0);
    // This tile only serves to question the cells. It is destroyed at once afterwards, so that it
    // plays no part in the move below.
    const Ref<NormalTile> life = Factory().SpawnSpecificTile(TileSpawnType::DropTileLife, TileColorType::None);
    for (int col = 0; col < 3; ++col) {
        EXPECT_TRUE(DropperHelper::AllowsDropperType(Cell({1, col}), *life)) << col;
        EXPECT_FALSE(DropperHelper::AllowsDropperType(Cell({0, col}), *life)) << col;
    }
    life->Object().DestroyNow();

    dropper->spawnProbability = 100;
    dropper->movesSinceStartDelay = 0;
    // Equal bounds leave the cooldown no random spread.
    dropper->minCooldown = dropper->maxCooldown = 9;
    const int& spawned = CountOf(DropTileLife::OnLifeSpawned);
    const int& granted = CountOf(DropTileLife::OnLifeDropped);
    ConfigManager::General().Init(R"({"rows": [{"id": "MAX_LIVES", "value": "5"}]})", {"id"}, "");
    const int lives = LivesSystem::Instance()->Lives();
    // The swap completes a run in both rows, so the whole board is refilled. One life drop comes
    // in with the refill, falls to the bottom and is granted within this one move.
    Swap({0, 1}, {1, 1});

    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(LivesSystem::Instance()->Lives(), lives + 1);
    EXPECT_FALSE(DropperTileSpawnController::PrefsBitArrayAllowsSpawning());
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::DropTileLife), 0);
}

TEST_F(DropTest, EveryKindOfDropBehavesAsADropToTheTilesAroundIt) {
    Start({"902 Y", "R B"});
    for (const TileSpawnType kind :
         {TileSpawnType::CandyTile, TileSpawnType::DropTileLife, TileSpawnType::PineConeTile}) {
        const Ref<NormalTile> drop = Factory().SpawnSpecificTile(kind, TileColorType::None);
        ASSERT_TRUE(drop) << EnumName(kind);
        for (const TilesInteractionTag tag : {TilesInteractionTag::FrimbleTarget, TilesInteractionTag::PusherPushed,
                                              TilesInteractionTag::BlowHornWindPushed}) {
            EXPECT_EQ(drop->HasTag(tag), TileAt({0, 0})->HasTag(tag)) << EnumName(kind) << " " << EnumName(tag);
        }
    }
    // The comparisons above would also hold if no drop had any of the tags; this rules that out
    // for one of them.
    EXPECT_TRUE(TileAt({0, 0})->HasTag(TilesInteractionTag::FrimbleTarget));
}
