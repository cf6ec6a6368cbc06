/*
 * Checks the controllers that queue special tiles to come in from the spawners. Most tests spend
 * moves directly on the lose condition, without touching the board, and record as a string which
 * moves put a bomb in the queue. Others play a real swap to see where the queued tile lands, or
 * what a win takes away. Whether the queue is emptied between moves matters, because tiles still
 * waiting can hold back new ones.
 */
#include "board/goals/AbstractLoseCondition.h"
#include "features/kit/CooldownTileSpawnController.h"
#include "support/board/BoardTest.h"

namespace {

class SpawnControllers : public BoardTest {
protected:
    static int NumQueued() { return Logic().NumInImmediateSpawnList(TileSpawnType::BombTile); }

    /// An x for each move that queues a bomb; the queue is emptied between moves if `isServed`.
    static std::string SpendMoves(int count, bool isServed = true) {
        std::string queued;
        for (int move = 0; move < count; ++move) {
            const int before = NumQueued();
            // Announces a move without a swap, so the board stays as it was and only the
            // controllers and the move count react.
            Logic().loseConditions->NewMove();
            queued += NumQueued() > before ? 'x' : '.';
            // Empties the whole queue, not just the bombs, as if everything had come in.
            if (isServed) Logic().immediateSpawnList.clear();
        }
        return queued;
    }

    Ref<CooldownTileSpawnController> AddCooldownController() {
        const auto controller = Match3BoardRenderer::SpawnSpecialController<CooldownTileSpawnController>();
        controller->ruleEntry = RuleEntry(TileSpawnType::BombTile);
        controller->spawnProbability = 100;
        // Equal bounds make the pause a fixed two moves, and a chance of 100 leaves nothing to
        // luck, so the tests can expect exact strings.
        controller->minCooldown = controller->maxCooldown = 2;
        Step();
        return controller;
    }
};

TEST_F(SpawnControllers, TheGenericOneWeighsNecessitiesAgainstRestrictions) {
    // Rows one and two differ only in whether the queue is emptied: left alone, a single bomb
    // blocks the next. With 2 as the third number, two may wait. A chance of -1 queues nothing,
    // and the pair 2,2 puts two idle moves before each bomb. In the last row the necessity
    // overrides that -1: the board has one bomb and two are queued, and at 1 + 2 = 3 the count is
    // no longer lower than 3.
    const struct {
        std::string arguments;
        std::string conditions;
        bool isServed;
        std::string queued;
    } cases[] = {
        {"3,1,1,100,0,0,-1,-1", "", true, "xxxxxxx"},
        {"3,1,1,100,0,0,-1,-1", "", false, "x......"},
        {"5,9,2,100,0,0,-1,-1", "", false, "xx....."},
        {"3,1,1,-1,0,0,-1,-1", "", true, "......."},
        {"3,1,1,100,2,2,-1,-1", "", true, "..x..x."},
        {"3,1,1,100,0,0,3,-1", "", true, "...x..."},
        {"1,1,1,100,0,0,-1,4", "", true, ".....x."},
        {"3,1,1,100,0,0,-1,-1", ";BoardCondition(702,2,equal,restriction)", true, "......."},
        {"1,1,1,-1,0,0,-1,-1", ";BoardCondition(1200,3,lowerthan,Necessity)", false, "xx....."},
    };
    for (const auto& each : cases) {
        const std::string specials = "GenericTileSpawnController(1200," + each.arguments + ")" + each.conditions;
        Start({"R G B*"}, {.lose = "Moves(50)", .specials = specials});
        EXPECT_EQ(SpendMoves(7, each.isServed), each.queued) << specials;
    }
}

TEST_F(SpawnControllers, AQueuedTileComesInWhereItIsEligible) {
    Start({"R G R", "B R Y"}, {.eligibleSpawners = {"0 0 1200"},
                               .refills = true,
                               .lose = "Moves(5)",
                               .specials = "GenericTileSpawnController(1205,1,1,1,100,0,0,-1,-1)"});
    // The reds empty all three cells of the top row, but only the last column is marked for 1200,
    // so the queued bomb has to arrive at (0,2).
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(TileAt({0, 2})->Class(), TileType(TileSpawnType::BombTile));
    EXPECT_EQ(NumQueued(), 0);
}

TEST_F(SpawnControllers, OnATimerLevelTheWaitIsInSeconds) {
    Start({"R G B"}, {.lose = "Timer(60)", .specials = "GenericTileSpawnController(1200,3,1,1,100,2,2,-1,-1)"});
    Swap({0, 0}, {0, 1});  // starts the clock
    // These four moves take no time. With a wait counted in moves, the third would have queued a
    // bomb.
    EXPECT_EQ(SpendMoves(4), "....");
    Wait(2.1f);
    // 2.1 s is past the wait of 2, so the first move queues one. The wait then starts afresh and
    // holds back the second.
    EXPECT_EQ(SpendMoves(2), "x.");
}

TEST_F(SpawnControllers, AWinTakesTheKindOutOfTheSpawners) {
    Start({"R G R", "B R Y"},
          {.spawners = {"1205 703 1205"}, .win = "Red(3)", .specials = "GenericTileSpawnClearOnWinController(1200)"});
    Swap({0, 1}, {1, 1});
    // The outer columns had only bombs to bring in and stay empty after the win, while the middle
    // one still delivers its green.
    EXPECT_EQ(Picture(), (BoardRows{". G .", "B G Y"}));
}

TEST_F(SpawnControllers, TheCooldownOneStartsLateAndPausesAfterEachSpawn) {
    Start({"R G B"}, {.lose = "Moves(50)"});
    const Ref<CooldownTileSpawnController> controller = AddCooldownController();
    // Five idle moves come from the late start, and after that a bomb comes on every second move.
    EXPECT_EQ(SpendMoves(10), ".....x.x.x");

    // What was banked meanwhile comes out although nothing is added.
    controller->spawnProbability = 0;
    controller->movesSinceStartDelayLimit = 0;
    // Ten moves at a chance of 100 banked ten and three came out above, which leaves 10 - 3 = 7
    // for the first seven moves.
    EXPECT_EQ(SpendMoves(9), "xxxxxxx..");
}

TEST_F(SpawnControllers, TheCooldownOneWithdrawsOnlyItsOwnRulesAtTheEnd) {
    Start({"R G B"}, {.lose = "Moves(7)"});
    AddCooldownController();
    // Stands for a tile queued by someone else, which the controller must leave alone.
    Logic().AddToImmediateSpawnList(RuleEntry(TileSpawnType::ColorBombTile));
    EXPECT_EQ(SpendMoves(6, false), ".....x");
    // The seventh of seven moves ends the level, and with it the controller takes back its bomb.
    SpendMoves(1, false);
    EXPECT_EQ(NumQueued(), 0);
    EXPECT_EQ(Logic().immediateSpawnList.size(), 1);
}

}  // namespace
