#include "board/goals/WinConditionList.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "features/objects/star/StarTile.h"
#include "features/objects/star/StarTileController.h"
#include "features/objects/star/StarTileRenderer.h"
#include "features/objects/star/WinDestroyStarTiles.h"
#include "support/board/BoardTest.h"

namespace {

// Spawns nothing on its own: the tests place their stars.
constexpr std::string_view starsQuietController = "StarTileController(0,0,1,0,0,0,-1,-1)";

// Row 0 holds a red run for the swap of (0,1) and (1,1); the stars stand below it, out of the cascade's way.
const BoardRows starsBoard{"R G R B Y", "Y R Y G B", "G B P O G", "B O G P Y"};

std::string Stars(std::initializer_list<BoardCoord> cells) {
    std::string text;
    for (const BoardCoord cell : cells) text += fmt::format("Tile({},{},StarTile,None);", cell.row, cell.col);
    return text;
}

class StarsTest : public BoardTest {
protected:
    void StartWithStars(std::initializer_list<BoardCoord> cells, std::string win = "Stars(4)") {
        Start(
            starsBoard,
            {.win = std::move(win), .lose = "Moves(9)", .specials = Stars(cells) + std::string(starsQuietController)});
    }
    static Ref<StarTile> StarAt(BoardCoord cell) { return TileAt(cell).As<StarTile>(); }
    static int Counted() { return Logic().winConditions->Get<WinDestroyStarTiles>()->destroyTiles.at(0).current; }
    static StarTileController& Controller() { return *FindComponent<StarTileController>(); }
    static int StarsOnBoard() {
        int count = 0;
        for (int row = 0; row < Logic().Board().NumRows(); ++row) {
            for (int col = 0; col < Logic().Board().NumColumns(); ++col) count += StarAt({row, col}) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(StarsTest, FourTouchingBySidesFlyOutWhileCornersDoNotLink) {
    struct Case {
        std::initializer_list<BoardCoord> stars;
        int flown;
    };
    const Case cases[] = {
        {{{2, 1}, {3, 1}, {3, 2}, {3, 3}}, 4},  // an L
        {{{2, 2}, {2, 3}, {3, 2}, {3, 3}}, 4},  // a square
        {{{2, 0}, {3, 1}, {2, 2}, {3, 3}}, 0},  // a zigzag touching only by corners
        {{{2, 0}, {3, 0}, {3, 1}, {2, 3}}, 0},  // three linked and one apart
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "flown " << test.flown);
        // Stars laid on the board link as soon as it first settles.
        StartWithStars(test.stars, "Stars(8)");
        EXPECT_EQ(Counted(), test.flown);
        EXPECT_EQ(StarsOnBoard(), 4 - test.flown);
        EXPECT_EQ(std::ssize(Controller().StarTiles()), 4 - test.flown);
        EXPECT_EQ(Score(), test.flown * StarTile::points);
        EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
    }
}

TEST_F(StarsTest, AFourthStarFallingBesideThreeSendsThemAllAndTheWinWaitsForTheLast) {
    // The swap makes a red run in row 2; the star above it falls onto the three in row 3.
    Start({"G B Y G B", "Y G B O P", "R R B R Y", "B O G P G"},
          {.win = "Stars(4)",
           .lose = "Moves(9)",
           .specials = Stars({{1, 2}, {3, 0}, {3, 1}, {3, 2}}) + std::string(starsQuietController)});
    ASSERT_EQ(StarsOnBoard(), 4);
    EXPECT_TRUE(StarAt({3, 1})->Renderer()->IsConnectionShown(StarTile::Sense::Left));
    std::vector<BoardCoord> order;
    StarTile::OnStarRemoved.Subscribe(this, [&](StarTile& star) {
        if (star.BoardPiece()) order.push_back(star.BoardPiece()->BoardPosition());
    });

    ASSERT_TRUE(BeginSwap({2, 2}, {2, 3}));
    ASSERT_TRUE(StepUntil([] { return Controller().IsRemovingGroup(); }, 5));
    EXPECT_TRUE(Logic().CheckAnyTilePendingAction());
    ASSERT_TRUE(StepUntil([] { return Counted() == 4; }, 5));
    EXPECT_FALSE(Logic().LevelWon());
    Settle();
    EXPECT_TRUE(Logic().IsWinReported());
    EXPECT_EQ(StarsOnBoard(), 0);
    EXPECT_TRUE(Controller().StarTiles().empty());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(StarsTest, ThreeLinkedShowTheirLinksAndASwapOfOneDropsTheWholeGroups) {
    StartWithStars({{2, 0}, {3, 0}, {3, 1}});
    const Ref<StarTile> corner = StarAt({3, 0});
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->IsConnected());
    EXPECT_TRUE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Top));
    EXPECT_TRUE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Right));
    EXPECT_TRUE(StarAt({2, 0})->Renderer()->IsConnectionShown(StarTile::Sense::Bottom));

    // The top star swapped with the gem beside it: that hides the links of all three, until the next check.
    ASSERT_TRUE(BeginSwap({2, 0}, {2, 1}));
    Step(2);
    EXPECT_FALSE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Top));
    EXPECT_FALSE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Right));
    EXPECT_FALSE(StarAt({3, 1})->Renderer()->IsConnectionShown(StarTile::Sense::Left));
    Settle();
    EXPECT_EQ(StarsOnBoard(), 3);
}

TEST_F(StarsTest, APushByAnotherFeatureDropsTheGroupsLinksOnceATurn) {
    StartWithStars({{2, 0}, {3, 0}, {3, 1}});
    const Ref<StarTile> corner = StarAt({3, 0});
    ASSERT_TRUE(corner);
    ASSERT_TRUE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Top));

    corner->isBeingPushed = true;
    Step(1);
    EXPECT_FALSE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Top));
    EXPECT_FALSE(StarAt({2, 0})->Renderer()->IsConnectionShown(StarTile::Sense::Bottom));
    EXPECT_FALSE(StarAt({3, 1})->Renderer()->IsConnectionShown(StarTile::Sense::Left));

    // Shown again within the same turn, the links stay while the push goes on.
    corner->Renderer()->EnableConnection(StarTile::Sense::Top, StarAt({2, 0}), true);
    Step(1);
    EXPECT_TRUE(corner->Renderer()->IsConnectionShown(StarTile::Sense::Top));
}

TEST_F(StarsTest, TwoGroupsFlyTogetherTopRowFirst) {
    std::vector<BoardCoord> order;
    StarTile::OnStarRemoved.Subscribe(this, [&](StarTile& star) {
        if (star.BoardPiece()) order.push_back(star.BoardPiece()->BoardPosition());
    });
    // A group of 4 at the left and one of 5 at the right, apart by column 2.
    Start({"R G R B Y O", "Y R Y G B P", "G B P O G B", "B O G P Y O"},
          {.win = "Stars(20)",
           .lose = "Moves(9)",
           .specials = Stars({{2, 0}, {2, 1}, {3, 0}, {3, 1}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}}) +
                       std::string(starsQuietController)});
    EXPECT_EQ(Counted(), 9);
    const std::vector<BoardCoord> expected{{2, 0}, {2, 1}, {2, 3}, {2, 4}, {2, 5}, {3, 0}, {3, 1}, {3, 4}, {3, 5}};
    EXPECT_EQ(order, expected);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(StarsTest, LinesPassThemByAndAStarTakenAnotherWayLeavesTheList) {
    StartWithStars({{2, 0}, {3, 0}, {3, 1}, {2, 3}});
    // A column line through the lone star leaves it in place.
    Factory().SpawnSpecificTileAt({0, 3}, TileSpawnType::ColumnDestroyTile, TileColorType::Red)->Destroy();
    Settle();
    ASSERT_TRUE(StarAt({2, 3}));

    // Taken off the board by something else, it must leave the controller's list, or each check walks it.
    const Ref<StarTile> lone = StarAt({2, 3});
    lone->isDestructible = true;
    lone->Destroy();
    ASSERT_TRUE(StepUntil([&] { return !lone; }, 5));
    EXPECT_EQ(std::ssize(Controller().StarTiles()), 3);
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(StarsOnBoard(), 3);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(StarsTest, QueuedStarsComeInOnlyThroughTheSpawnersTheyAreEligibleFor) {
    for (const bool eligible : {false, true}) {
        SCOPED_TRACE(eligible ? "eligible" : "not eligible");
        // Always due, with no wait: one star is queued after every move while fewer than two are about.
        std::string specials = "StarTileController(2,1,1,100,0,0,-1,-1)";
        if (eligible) specials += ";Spawnable(StarTile,None)";
        Start(starsBoard,
              {.refills = true, .reshuffles = true, .win = "Stars(4)", .lose = "Moves(9)", .specials = specials});
        for (int move = 0; move < 4 && !Logic().IsGameOver(); ++move) {
            const std::vector<Move> moves = FindMoves();
            ASSERT_FALSE(moves.empty());
            Swap(moves.front().from, moves.front().to);
        }
        EXPECT_EQ(StarsOnBoard() > 0, eligible);
        EXPECT_LE(StarsOnBoard() + Logic().NumInImmediateSpawnList(TileSpawnType::StarTile), 2);
        EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
    }
}

}  // namespace
