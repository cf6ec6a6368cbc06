/*
 * Checks after the board becomes stable whether a move is left, and reshuffles it if not. A
 * reshuffle runs as a timed routine: it disables and shrinks the tiles that take part, swaps them
 * within their colour islands, breaks runs, secures a move, then grows and enables the tiles
 * again. The list of cells and the list of hidden tiles carry the work from phase to phase. Board
 * set-up uses the run-breaking and move-making step too, told apart by a flag. BindToBoard must
 * come before the finders are used.
 */
#include "board/moves/BoardShuffleController.h"

#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(BoardShuffleController, Component);

namespace {

// The shrinking starts at 0.9 s and ends at 1.4 s, when the tiles are swapped; they have grown
// back at 1.9 s. The effect's 4 s outlast both phases.
constexpr float shrinkDelay = 0.9f;
constexpr float scaleSeconds = 0.5f;
constexpr float effectSeconds = 4;

bool TakesPart(const Ref<NormalTile>& tile) {
    return tile && tile->IsPlain() && !tile->IsDestroying() && !tile->isIgnoredByReshufflingSystem;
}

// The two tiles of a swap in flight are not moveable, so the search would miss the move being made, and a
// reshuffle would take tiles that the swap's run is about to destroy.
bool IsSwapInFlight(const BoardData& board) {
    return std::ranges::any_of(board.Tiles(), [](const Ref<NormalTile>& tile) { return tile->isTileSwitching; });
}

}  // namespace

void BoardShuffleController::Describe(TypeBuilder<BoardShuffleController>& type) {
    type.Field("effectReshuffleTemplate", &BoardShuffleController::effectReshuffleTemplate)
        .Field("minNumParticles", &BoardShuffleController::minNumParticles)
        .Field("maxNumParticles", &BoardShuffleController::maxNumParticles)
        .Field("maxShuffleRetries", &BoardShuffleController::maxShuffleRetries)
        .Field("maxShuffleRetriesForRadiusBombFactor", &BoardShuffleController::maxShuffleRetriesForRadiusBombFactor)
        .Field("maxShuffleRetriesForDirectionalFactor", &BoardShuffleController::maxShuffleRetriesForDirectionalFactor)
        .Field("OnReshuffleRequired", &BoardShuffleController::OnReshuffleRequired)
        .Field("OnReshuffleFinished", &BoardShuffleController::OnReshuffleFinished);
}

void BoardShuffleController::OnStart() {
    Log::Info("[BoardShuffleController] Registering to the board's OnStableBoard event...");
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &BoardShuffleController::OnStableBoardEvent);
}

void BoardShuffleController::OnDestroy() {
    Log::Info("[BoardShuffleController] Unregistering to the board's OnStableBoard event...");
    // The event is static and can outlive this component, so the handler is taken off again.
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &BoardShuffleController::OnStableBoardEvent);
}

void BoardShuffleController::BindToBoard() {
    // The board is fetched once, on first use; later calls keep the finders and callbacks already
    // set up.
    if (board) return;
    board = Match3BoardGameLogic::Instance()->Board();
    matchesFinder.SetBoard(board);
    possibleMatchesFinder.SetBoard(board);
    matchesUndoer = MatchesUndoer(board);
    possibleMatchGenerator = PossibleMatchGenerator(board);
    // During a reshuffle a replacement tile must be as hidden as the one it replaces. At set-up
    // the flag is false and new tiles stay visible.
    const auto hide = [this](NormalTile& tile) {
        if (isBoardReshuffling) HideAndDisableTile(tile);
    };
    // Set after the assignments above, which replace the whole objects and would drop a callback
    // set earlier.
    matchesUndoer.OnNewTileSpawned = hide;
    possibleMatchGenerator.OnNewTileSpawned = hide;
}

void BoardShuffleController::OnStableBoardEvent() {
    // One waiting check is enough for several events, since it searches the board as it is once
    // the waiting is over.
    if (!hasPossibleMatchesCheckPending) StartRoutine(DoPossibleMatchesCheck());
}

Routine BoardShuffleController::DoPossibleMatchesCheck() {
    constexpr float waitPollTime = 0.5f;
    hasPossibleMatchesCheckPending = true;
    // Clears the flag however the routine is left, as a flag stuck at true would block later
    // checks.
    const ScopeExit endCheck([this] { hasPossibleMatchesCheckPending = false; });
    const Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // All conditions are tested again after each pause, so the search starts only when none of
    // them holds at that moment. A disabled controller keeps polling here.
    while (!IsEnabled() || logic.IsGameOver() || logic.IsCheckingStableBoard() || isBoardReshuffling ||
           IsSwapInFlight(logic.Board())) {
        co_await Seconds{waitPollTime};
    }
    BindToBoard();
    // A run or a pending tile action can still change the board, so a missing move alone does not
    // call for a reshuffle.
    if (!possibleMatchesFinder.FindFirstPossibleMatch() && !matchesFinder.FindMatches() &&
        !logic.CheckAnyTilePendingAction()) {
        RaiseBoardShuffleRequiredEvent();
    }
}

void BoardShuffleController::RaiseBoardShuffleRequiredEvent() {
    BindToBoard();
    if (!isBoardReshuffling) StartRoutine(Reshuffle());
}

// The phases end by the clock and not with the tweens, any of which can die with its tile.
Routine BoardShuffleController::Reshuffle() {
    {
        // The inner block bounds the holds: the input hold ends first, then the reshuffling flag,
        // then the board hold, all before the finishing events below.
        const BoardHold boardHold;
        isBoardReshuffling = true;
        const ScopeExit endReshuffle([this] { isBoardReshuffling = false; });
        OnBoardShuffleRequired.Raise();
        OnReshuffleRequired.RaiseEvent();
        CollectPiecesToReshuffle();
        const InputHold inputHold;

        // With no tiles to reshuffle this stays false, and the event below reports no move without
        // a search.
        possibleMatchExists = false;
        if (!piecesToReshuffle.empty()) {
            StartReshuffleTilesAnim();
            co_await Seconds{shrinkDelay + scaleSeconds};
            ReshuffleTiles();
            co_await Seconds{scaleSeconds};
        }
        EnableTiles();
        // The repair pass could not prove a move that it made while the tiles were switched off: a move it only
        // believes in would count as a success, and a board without one would be reshuffled for ever.
        if (possibleMatchExists) possibleMatchExists = possibleMatchesFinder.FindFirstPossibleMatch();
        OnBoardShuffleWithMatch.Raise(possibleMatchExists);
    }
    OnBoardShuffleFinished.Raise();
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    OnReshuffleFinished.RaiseEvent();
}

void BoardShuffleController::CollectPiecesToReshuffle() {
    piecesToReshuffle.clear();
    for (const Ref<Match3BoardPiece>& cell : board->Cells()) {
        if (!TakesPart(cell->Tile())) continue;
        piecesToReshuffle.push_back(cell);
        hiddenTiles.push_back(cell->Tile());
        // Disabling also tells these tiles from any that enter the cells later, which
        // ReshuffleTiles relies on.
        cell->Tile()->SetEnabled(false);
    }
}

void BoardShuffleController::StartReshuffleTilesAnim() {
    const Ref<SceneObject> effect =
        Instantiate(effectReshuffleTemplate, Match3BoardGameLogic::Instance()->boardVisualContainer);
    effect->DestroyAfter(effectSeconds);
    const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
    for (const Ref<NormalTile>& tile : hiddenTiles) {
        // One particle system serves all the tiles: it is moved to each tile as that tile starts
        // to shrink, and emits there. The effect may be gone by then, hence the check.
        const auto sparkle = [this, tile, particles] {
            if (!particles) return;
            particles->Object().SetPosition(tile->WorldPosition() + Axis::back);
            particles->Emit(Random::Effects().Range(minNumParticles, maxNumParticles));
        };
        Tween::On(tile->tileModelTransform, scaleSeconds)
            .LocalScale(0)
            .Eased(Ease::OutQuad)
            .Delay(shrinkDelay)
            .OnStart(this, sparkle);
    }
}

void BoardShuffleController::ReshuffleTiles() {
    // A tile can be lost while the others shrink.
    std::erase_if(piecesToReshuffle, [](const Ref<Match3BoardPiece>& cell) {
        // An enabled tile was not hidden at the start, so it came into the cell since then and its
        // cell is left out.
        return !TakesPart(cell->Tile()) || cell->Tile()->IsEnabled();
    });
    // Swapping comes first because it can create runs and remove moves, which the next step
    // repairs. The tiles are shown last, so the changes happen while they are shrunk.
    SwitchTilesRandomly();
    TryUndoMatchesAndEnsurePossibleMatch(false);
    ShowHiddenTiles();
}

void BoardShuffleController::SwitchTilesRandomly() {
    BoardColorIslandsSeparator& islands = BoardColorIslandsSeparator::Instance();
    for (const CellList& island : islands.GetBoardPiecesToReshuffleByColorIsland(piecesToReshuffle, *board)) {
        for (const Ref<Match3BoardPiece>& cell : island) {
            // The partner comes from the same island, so each colour stays where its spawners
            // allow it. A cell may pick itself, which changes nothing, and an empty island never
            // reaches the pick.
            const Ref<Match3BoardPiece> other = Random::Pick(island);
            if (other != cell) BoardData::SwitchTiles(*cell->Tile(), *other->Tile());
        }
    }
}

void BoardShuffleController::HideAndDisableTile(NormalTile& tile) {
    tile.tileModelTransform->SetLocalScale(Vec3(0));
    tile.SetEnabled(false);
    // Joining the list gets the new tile grown and enabled together with the others.
    hiddenTiles.emplace_back(tile);
}

void BoardShuffleController::ShowHiddenTiles() {
    // The swapped tiles belong to other cells now, so they are placed there before they grow.
    for (const Ref<Match3BoardPiece>& cell : piecesToReshuffle) cell->ResetTilePosition();
    for (const Ref<NormalTile>& tile : hiddenTiles) {
        if (!tile) continue;
        Tween::On(tile->tileModelTransform, scaleSeconds).LocalScale(tile->defaultModelLocalScale).Eased(Ease::OutQuad);
    }
}

void BoardShuffleController::EnableTiles() {
    piecesToReshuffle.clear();
    // The list is emptied as it is taken, so the next reshuffle starts with none of these tiles.
    for (const Ref<NormalTile>& tile : std::exchange(hiddenTiles, {}))
        if (tile) tile->SetEnabled(true);
}

// The factors build on each other and fractions are cut off: 10 tries become 25 for a bomb colour,
// 15 for a directional one, and 37 for both (25 * 1.5 = 37.5).
int BoardShuffleController::CountAttempts() const {
    const PowerupSelection& waiting = PowerupPlacer::Waiting();
    int attempts = maxShuffleRetries;
    if (waiting.PowerBombColorSelected() != TileColorType::None) {
        attempts = TruncateToInt(static_cast<float>(attempts) * maxShuffleRetriesForRadiusBombFactor);
    }
    if (waiting.PowerDirectionalColor1Selected() != TileColorType::None) {
        attempts = TruncateToInt(static_cast<float>(attempts) * maxShuffleRetriesForDirectionalFactor);
    }
    return attempts;
}

void BoardShuffleController::TryUndoMatchesAndEnsurePossibleMatch(bool isBoardSetup) {
    BindToBoard();
    BoardColorIslandsSeparator& islands = BoardColorIslandsSeparator::Instance();
    // At set-up the islands come from the first-tile rules and remain dirty, so the first
    // reshuffle works them out again from the spawners.
    if (islands.isDirty) islands.ResetColorIslandsConfiguration(*board, isBoardSetup);

    // A generated move may come with a run, so another attempt follows it while there are any left.
    const int attempts = CountAttempts();
    bool isProved = false;
    possibleMatchExists = false;
    // Each attempt breaks runs, then looks for a move, and ends the loop if it finds one.
    // Otherwise it has a move generated, and the next attempt clears the runs that came with it
    // and tries to prove it. The generator is told when the attempt is the last.
    for (int attempt = 1; attempt <= attempts && !isProved; ++attempt) {
        matchesUndoer.FindMatchesAndUndo(isBoardSetup);
        isProved = possibleMatchesFinder.FindFirstPossibleMatch();
        possibleMatchExists =
            isProved || possibleMatchGenerator.GenerateMatch(isBoardSetup, attempt == attempts, piecesToReshuffle);
    }
    // A move generated in the last attempt has not been searched for yet. Set-up checks it here,
    // while a reshuffle does so after enabling its tiles.
    if (possibleMatchExists && !isProved && isBoardSetup) {
        possibleMatchExists = possibleMatchesFinder.FindFirstPossibleMatch();
    }
    if (!possibleMatchExists) Log::Warning("Creating possible match failed after {} retries", attempts);
}
