/*
 * Checks how a reported win or loss runs through its stages to the end of the level. The fixture
 * starts a small board and collects the names of the six level-end events in the order they are
 * raised, and the tests report results directly instead of playing for them. They then let time
 * pass, with tiles that are busy, failing or waiting to be fired, and compare the names collected.
 */
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct BusyTile : NormalTile {
    bool HasPendingAction() const override { return isBusy; }
    bool HoldsSettle() const override {
        // The exchange clears the flag before the throw, so the next check goes through. The flag
        // is mutable because this method is const.
        if (std::exchange(failsOnce, false)) throw std::runtime_error("broken");
        return false;
    }

    bool isBusy = false;
    mutable bool failsOnce = false;
};

/// Fires like a special tile, and does nothing to the others.
struct Dud : NormalTile {
    bool IsTriggerTile() const override { return true; }
};

class LevelEndTest : public BoardTest {
protected:
    // Columns 0 to 2 are left empty for the tiles that tests put there with Place.
    void SetUp() override { StartAndListen({". . . R"}); }

    // Subscribes to the level that Start has just set up, so a test wanting another board calls
    // this again and not Start alone.
    void StartAndListen(const BoardRows& rows, const BoardSetup& setup = {}) {
        Start(rows, setup);
        for (GameObjectEvent* event : {&Logic().OnWinPending, &Logic().OnLosePending, &Logic().OnFreeFall,
                                       &Logic().OnFreeFallFinished, &Logic().OnWinFinished, &Logic().OnLoseFinished}) {
            // The size of the literal includes its terminating null, hence the minus one: seven
            // characters are cut, and OnBoardWinPending becomes WinPending.
            event->OnEventRaised.Subscribe(
                this, [this](const std::string& name) { events.push_back(name.substr(std::size("OnBoard") - 1)); });
        }
    }

    template <class T>
    static Ref<T> Place(int col) {
        const Ref<T> tile = Spawn<T>();
        // Without an effect the tile goes as soon as it is destroyed, which keeps the timing of
        // the tests simple.
        tile->useDestroyEffect = false;
        Factory().AttachTileToBoardAt(Cell({0, col}), *tile);
        return tile;
    }

    static void ReportWin() { Logic().winConditions->RaiseOnWinChecked(); }
    static void ReportLoss() { Logic().loseConditions->OnLoseChecked.Raise(); }

    std::vector<std::string> events;
};

TEST_F(LevelEndTest, ALossIsConfirmedOnTheNextStableBoard) {
    ReportLoss();
    EXPECT_TRUE(Logic().IsGameOver());
    EXPECT_THAT(events, ElementsAre("LosePending"));
    Wait(3);
    EXPECT_THAT(events, ElementsAre("LosePending", "LoseFinished"));
    EXPECT_FALSE(Logic().LevelWon());
}

TEST_F(LevelEndTest, AWinFinishesWhenTheCoinsHaveBeenTallied) {
    // While the banner is shown the win stays pending, although LevelWon() is already true.
    isBannerShown = true;
    ReportWin();
    Wait(3);
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_THAT(events, ElementsAre("WinPending"));
    isBannerShown = false;
    Wait(3);
    // WinFinished waits for this call. The tests that leave it out end with FreeFallFinished.
    Logic().CoinsTallyFinished();
    EXPECT_THAT(events, ElementsAre("WinPending", "FreeFallFinished", "WinFinished"));
}

TEST_F(LevelEndTest, AWinOverrulesALossThatIsStillBeingRetried) {
    const Ref<BusyTile> tile = Place<BusyTile>(0);
    // A busy tile keeps the loss from being confirmed, which leaves time for the win to come in
    // between.
    tile->isBusy = true;
    ReportLoss();
    Wait(0.5f);
    ReportWin();
    // A loss reported after the win is ignored, so LosePending appears just once.
    ReportLoss();
    Wait(3);
    EXPECT_FALSE(Logic().LevelWon());
    tile->isBusy = false;
    Wait(5);
    EXPECT_THAT(events, ElementsAre("LosePending", "WinPending", "FreeFallFinished"));
}

TEST_F(LevelEndTest, AWinInTheVeryTurnThatWouldConfirmTheLossOverrulesIt) {
    // The win is reported from inside the turn that the loss is waiting for, and LoseFinished must
    // not follow.
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, [] { ReportWin(); });
    ReportLoss();
    Wait(5);
    EXPECT_THAT(events, ElementsAre("LosePending", "WinPending", "FreeFallFinished"));
}

TEST_F(LevelEndTest, TheFreeFallFiresEverySpecialTileLeftHoweverManyThereAre) {
    StartAndListen({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."});
    TileList duds;
    // From the bottom up, so that each rests on the one below.
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells() | std::views::reverse) {
        const Ref<Dud> dud = Spawn<Dud>();
        dud->useDestroyEffect = false;
        Factory().AttachTileToBoardAt(*cell, *dud);
        duds.push_back(dud);
    }
    // Get yields null for a destroyed tile, so this counts the tiles that are still there.
    const auto countLeft = [&] { return std::ranges::count_if(duds, &Ref<NormalTile>::Get); };
    ReportWin();
    // The first of the thirty shots falls within the first three seconds and 27 more follow at
    // two-second intervals, which leaves two tiles. Those need four more seconds, and the rest of
    // the next wait is to spare.
    Wait(1 + 2 + 27 * 2);
    EXPECT_EQ(countLeft(), 2);
    Wait(2 * 2 + 5);
    EXPECT_EQ(countLeft(), 0);
    EXPECT_THAT(events, ElementsAre("WinPending", "FreeFall", "FreeFallFinished"));
}

TEST_F(LevelEndTest, ASpawnerOfSpecialTilesFeedsTheFreeFallNoMoreOnceTheLevelIsWon) {
    StartAndListen({"R-", "G-"}, {.spawners = {"1002"}, .maxColors = 3});
    ReportWin();
    Wait(60);
    EXPECT_THAT(events, ElementsAre("WinPending", "FreeFall", "FreeFallFinished"));
    // The spawner has to fill the column again, but with ordinary tiles; another special one would
    // give the free fall more to fire.
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(TileAt({row, 0}) && !TileAt({row, 0})->IsTriggerTile()) << "row " << row;
    }
}

TEST_F(LevelEndTest, ARunMadeOnceTheLevelIsWonLeavesNoSpecialTileToChase) {
    // On a board of few colours the runs between the shots would otherwise leave new ones as fast as they are fired.
    StartAndListen({". . R .", "R R G R"});
    ReportWin();
    // R falls from [0,2] into the gap and completes four in a row, which before the win would have
    // left a special tile.
    TileAt({1, 2})->Destroy();
    Wait(10);
    EXPECT_EQ(Picture(), (BoardRows{". . . .", ". . . ."}));
    EXPECT_THAT(events, ElementsAre("WinPending", "FreeFallFinished"));
}

TEST_F(LevelEndTest, TheFreeFallFiresOneSpecialTileEveryTwoSecondsAndRunsOnce) {
    const TileList duds{Place<Dud>(0), Place<Dud>(1), Place<Dud>(2)};
    const auto countLeft = [&] { return std::ranges::count_if(duds, &Ref<NormalTile>::Get); };
    ReportWin();
    Wait(1);
    // Neither a second report nor a direct attempt to win may start another free fall.
    ReportWin();
    Logic().TryWinGame();
    // Gone before the first shot, this tile must not use up a turn: two are left after two
    // seconds, one after three and none after five.
    duds[0]->Object().DestroyNow();
    Wait(1);
    EXPECT_EQ(countLeft(), 2);
    Wait(1);
    EXPECT_EQ(countLeft(), 1);
    Wait(2);
    EXPECT_EQ(countLeft(), 0);
    Wait(5);
    EXPECT_THAT(events, ElementsAre("WinPending", "FreeFall", "FreeFallFinished"));
}

TEST_F(LevelEndTest, ATileThatFailsInTheSettleCheckDoesNotKeepTheLevelFromEnding) {
    Place<BusyTile>(0)->failsOnce = true;
    ReportLoss();
    Wait(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(events, ElementsAre("LosePending", "LoseFinished"));
    // The exception must not leave the check marked as running.
    EXPECT_FALSE(Logic().IsCheckingStableBoard());
}

}  // namespace
