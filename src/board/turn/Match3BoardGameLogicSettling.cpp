// The second half of the conductor: the wait for a stable board, and the end of the level, which waits for one too.

#include "board/BoardHost.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

namespace {

// The countdown in `CheckStableBoard` starts from this and returns to it after each frame that is
// not quiet. At 0.125 s a frame it runs 0.3, 0.175, 0.05, -0.075, so three quiet frames in a row
// end the wait.
constexpr float quietSeconds = 0.3f;

// An indestructible tile must be left out: `DestroyAllTriggerTiles` repeats until no tile passes
// this test, so one that cannot be destroyed would keep it going for ever.
bool CanFire(const Ref<NormalTile>& tile) {
    return tile && tile->IsTriggerTile() && tile->isDestructible && !tile->IsDestroying();
}

}  // namespace

void Match3BoardGameLogic::TryCheckStableBoard() {
    if (!isCheckingStableBoard && HasLevel() && !Scenes::IsUnloading()) StartRoutine(CheckStableBoard());
}

void Match3BoardGameLogic::UnsettleBoard() {
    isBoardStable = false;
    TryCheckStableBoard();
}

void Match3BoardGameLogic::SetIsCheckingStableBoard(bool value) {
    if (std::exchange(isCheckingStableBoard, value) != value) OnStableBoardCheckingStatusChanged.Raise(value);
}

Routine Match3BoardGameLogic::CheckStableBoard() {
    {
        SetIsCheckingStableBoard(true);
        // The inner block ends the check before the events are raised. Were the flag still set
        // then, a handler that calls `UnsettleBoard` would start no new check, and a step that
        // awaits the next stable board would be left waiting.
        const ScopeExit endCheck([this] { SetIsCheckingStableBoard(false); });
        for (float waitTime = quietSeconds; waitTime >= 0;) {
            co_await EndOfFrame{};
            // One tile that fails must not leave the turn without an end.
            bool isQuiet = false;
            Guarded("the settle check", this, [&] { isQuiet = IsQuietAfterPass(); });
            waitTime = isQuiet ? waitTime - Time::Delta() : quietSeconds;
        }
    }
    // Already true if nothing cleared it during the check, and then nobody is told. It is set
    // before the events so that a handler which unsettles the board has the last word.
    if (std::exchange(isBoardStable, true)) co_return;
    OnStableBoard.Raise();
    OnPostStableBoard.Raise();
    OnPostStableBoardComplete.Raise();
}

bool Match3BoardGameLogic::IsDisturbed() const {
    return unstableLock > 0 || std::ranges::any_of(boardData->Cells(), [](const Ref<Match3BoardPiece>& cell) {
               const Match3BoardPiece& piece = *cell;
               if (piece.HasPendingAction()) return true;
               const NormalTile* tile = piece.LiveTile();
               return tile && !tile->IsAtRest();
           });
}

bool Match3BoardGameLogic::IsQuietAfterPass() {
    if (IsDisturbed()) {
        isBoardStable = false;
        return false;
    }
    // Reached only with no tile moving and no action pending, so runs are not taken from a board
    // in mid-fall. Destroying them restarts the quiet time, and a later pass finds what the
    // cascade brought.
    if (matchesFinder.FindMatches()) {
        DestroyLastFoundMatches();
        return false;
    }
    return std::ranges::none_of(boardData->Cells(), [](const Ref<Match3BoardPiece>& cell) {
        const NormalTile* tile = cell->LiveTile();
        return tile && tile->HoldsSettle();
    });
}

bool Match3BoardGameLogic::CheckAnyTilePendingAction() const {
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        if (cell->HasTile() && cell->Tile()->HasPendingAction()) {
            Log::Warning(
                "[Match3BoardGameLogic] CheckAnyTilePendingAction: tile {} has pending action at board position: {}",
                cell->Tile()->Object().Name(), cell->BoardPosition().ToString());
            return true;
        }
        if (cell->HasPendingAction()) return true;
    }
    return false;
}

bool Match3BoardGameLogic::ShouldWaitForStableBoardBeforeFinish() const {
    return boardRenderer->NumSpawnedTiles(TileSpawnType::ColorEaterTile) > 0 ||
           boardRenderer->NumSpawnedTiles(TileSpawnType::TrollTile) > 0;
}

void Match3BoardGameLogic::SetIsGameOver(bool value) {
    isGameOver = value;
    if (value) OnGameOver.Raise();
}

// There is one slot: a new step replaces the one that waits, which is how a win reported during
// the wait for a loss takes its place. `UnsettleBoard` forces the events, so the step runs even if
// the board is already at rest.
void Match3BoardGameLogic::AwaitStableBoard(void (Match3BoardGameLogic::*step)()) {
    // Subscribed anew each time, so that it runs after the features have had their turn.
    OnStableBoard.UnsubscribeAll(this);
    awaitedStep = step;
    OnStableBoard.Subscribe(this, [this, step] {
        // An earlier handler of this very raise may have put another step in its place.
        if (awaitedStep != step) return;
        OnStableBoard.UnsubscribeAll(this);
        // Emptied before the step runs, because the step may call `AwaitStableBoard` itself, and
        // clearing afterwards would wipe out what it has just put here.
        awaitedStep = nullptr;
        (this->*step)();
    });
    UnsettleBoard();
}

void Match3BoardGameLogic::OnWinChecked() {
    if (std::exchange(isWinReported, true)) return;
    loseConditions->Pause(true);
    OnWinPending.RaiseEvent();
    TryWinGame();
    SetIsGameOver(true);
}

void Match3BoardGameLogic::TryWinGame() {
    if (levelWon) return;
    Log::Info("[Match3BoardGameLogic] TryWinGame");
    isWinReported = true;
    AwaitStableBoard(&Match3BoardGameLogic::RegisterWinOnTileActionEnd);
}

void Match3BoardGameLogic::RegisterWinOnTileActionEnd() {
    Log::Info("[Match3BoardGameLogic] RegisterWinOnTileActionEnd");
    // With an action pending, this goes back to `TryWinGame` on the next stable board, and that
    // awaits another before asking again, so each retry takes two stable boards.
    CheckAnyTilePendingAction() ? AwaitStableBoard(&Match3BoardGameLogic::TryWinGame) : StableBoardWin();
}

void Match3BoardGameLogic::StableBoardWin() {
    Log::Info("[Match3BoardGameLogic] StableBoardWin");
    levelWon = true;
    loseConditions->DoWin();
    numberTriggerTilesAtWin = 0;
    // Chosen here but raised by `CoinsTallyFinished`, so the win does not finish on its own.
    winLoseRaiseEvent = &OnWinFinished;
    StartRoutine(FreeFall());
}

Routine Match3BoardGameLogic::FreeFall() {
    Log::Info("[Match3BoardGameLogic] FreeFall");
    while (BoardHost::Current().IsLevelCompletedBannerShown()) co_await NextFrame{};
    co_await DestroyAllTriggerTiles();
    AwaitStableBoard(&Match3BoardGameLogic::FreeFallFinished);
}

Routine Match3BoardGameLogic::DestroyAllTriggerTiles() {
    // It comes to an end: once the win is reported, only the runs that its own shots set off make special tiles.
    bool callFreeFallEvent = true;
    while (true) {
        // Listed afresh each round, since shots and cascades change the tiles in between. Three
        // special tiles that do not set each other off take, with both delays at 2 s, 2 s before
        // the first shot and 3 x 2 s of shots, 8 s in all.
        TileList allTriggerTiles = boardData->Tiles();
        std::erase_if(allTriggerTiles, std::not_fn(CanFire));
        if (allTriggerTiles.empty()) {
            // A cascade may still make one.
            co_await NextFrame{};
            // The last shot cleared `isBoardStable`, so an empty list counts only after the whole
            // cascade has settled.
            if (isBoardStable && std::ranges::none_of(boardData->Tiles(), CanFire)) co_return;
        } else if (std::exchange(callFreeFallEvent, false)) {
            OnFreeFall.RaiseEvent();
            co_await Seconds{freeFallInitialDelay};
        } else {
            Random::Pick(allTriggerTiles)->Destroy();
            UnsettleBoard();
            co_await Seconds{freeFallMatchDelay};
        }
    }
}

void Match3BoardGameLogic::FreeFallFinished() { OnFreeFallFinished.RaiseEvent(); }

void Match3BoardGameLogic::CoinsTallyFinished() {
    if (winLoseRaiseEvent) winLoseRaiseEvent->RaiseEvent();
}

void Match3BoardGameLogic::OnLoseChecked() {
    if (isWinReported) return;
    OnLosePending.RaiseEvent();
    TryLoseGame();
    SetIsGameOver(true);
}

void Match3BoardGameLogic::TryLoseGame() {
    if (isWinReported) return;
    Log::Info("[Match3BoardGameLogic] TryLoseGame");
    AwaitStableBoard(&Match3BoardGameLogic::RegisterLoseOnTileActionEnd);
}

void Match3BoardGameLogic::RegisterLoseOnTileActionEnd() {
    Log::Info("[Match3BoardGameLogic] RegisterLoseOnTileActionEnd");
    CheckAnyTilePendingAction() ? AwaitStableBoard(&Match3BoardGameLogic::TryLoseGame) : TryStableBoardLose();
}

void Match3BoardGameLogic::TryStableBoardLose() {
    Log::Info("[Match3BoardGameLogic] TryStableBoardLose");
    winLoseRaiseEvent = &OnLoseFinished;
    Log::Info("[Match3BoardGameLogic] We actually lost");
    // Unlike a win, a loss finishes here, without a free fall or a call of `CoinsTallyFinished`.
    OnLoseFinished.RaiseEvent();
}
