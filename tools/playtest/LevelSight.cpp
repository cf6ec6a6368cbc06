/*
 * Reads the level in play through the GameFSM and Match3BoardGameLogic singletons and reaches its
 * board by taps and drags. The class name of the flow's state decides whether the level is
 * running, won or over, and AwaitStable polls those answers until a move can be made. Begin must
 * come before the first drag, since it dismisses the objective panel.
 */
#include "playtest/LevelSight.h"

#include "board/goals/LoseMoves.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "engine/render/Camera.h"
#include "level/flow/GameFSM.h"
#include "playtest/Sight.h"

namespace {

constexpr char playButton[] = "ObjectivePanel/Panel/Play";
constexpr float dragSeconds = 0.1f;
/// A reshuffle starts within this many frames of the board's coming to rest.
constexpr int calmFrames = 3;

bool IsAnyOf(std::initializer_list<std::string_view> states) {
    return std::ranges::find(states, LevelSight::State()) != states.end();
}

}  // namespace

std::string LevelSight::State() {
    const Ref<GameFSM> flow = GameFSM::Instance();
    return flow ? flow->fsm->StateStr() : "";
}

bool LevelSight::HasBoard() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    return logic && logic->HasLevel() && !logic->Board().Cells().empty();
}

Match3BoardGameLogic& LevelSight::Logic() {
    if (!HasBoard()) throw std::runtime_error("there is no board");
    return *Match3BoardGameLogic::Instance();
}

// Needs the game logic to exist already. Lose conditions of another kind than LoseMoves give
// nothing.
std::optional<int> LevelSight::MovesLeft() {
    const Ref<LoseMoves> limit = Match3BoardGameLogic::Instance()->loseConditions.As<LoseMoves>();
    return limit ? std::optional(limit->RemainingMoves()) : std::nullopt;
}

bool LevelSight::TakesMoves() {
    // The state is tested first, since Logic throws when there is no board, as it may be outside a
    // running level.
    if (State() != "GameStateRunning") return false;
    const Match3BoardGameLogic& logic = Logic();
    if (logic.IsGameOver() || !logic.IsBoardStable() || logic.IsCheckingStableBoard() || logic.UnstableLock() > 0) {
        return false;
    }
    return TileSwitchInput::Instance()->IsEnabled() && !BoardShuffleController::IsReshuffling() &&
           std::ranges::all_of(logic.Board().Tiles(), [](const Ref<NormalTile>& tile) { return tile->IsAtRest(); });
}

bool LevelSight::IsWon() { return IsAnyOf({"GameStateWin", "GameStateUnlockCombo"}); }

// Decided by exclusion: any state but these four counts as over, and so does the empty text
// outside a level. A new state that comes before or during play must be added here, or waits would
// end early.
bool LevelSight::IsOver() {
    return !IsAnyOf({"GameStateEnter", "GameStateShowObjective", "GameStatePreRunning", "GameStateRunning"});
}

void LevelSight::AwaitStable(Playtest& game) {
    int calm = 0;
    game.WaitUntil(
        [&] {
            // Counts checks in a row: two good ones followed by a bad one start again from 0, and
            // three more are needed.
            calm = TakesMoves() ? calm + 1 : 0;
            // A level that is over may never take a move again, so the wait ends there too, and
            // callers cannot assume that a swap is possible.
            return calm >= calmFrames || IsOver();
        },
        "the board to take a move");
}

void LevelSight::Begin(Playtest& game) {
    game.WaitUntil([] { return !Sight::FindVisible(playButton).empty(); }, "the objective panel");
    game.Wait(0.5f);  // for the panel to come to rest
    game.Tap(Sight::PointToTap(playButton));
    AwaitStable(game);
}

Vec2 LevelSight::PointOf(BoardCoord position) {
    const Ref<Match3BoardPiece> cell = Logic().Board().Find(position);
    // A place off the board gives no cell, and a hole gives an empty one; neither can be touched.
    if (!cell || cell->IsEmpty()) {
        throw std::runtime_error(fmt::format("there is no cell at row {}, column {}", position.row, position.col));
    }
    return Vec2(Logic().gameCamera->WorldToScreen(cell->WorldPosition()));
}

void LevelSight::Drag(Playtest& game, Swap swap) { game.Drag(PointOf(swap.from), PointOf(swap.to), dragSeconds); }
