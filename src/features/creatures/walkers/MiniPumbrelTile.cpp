/*
 * Moves a walker one cell left, up or right when the board settles after a move, and ends its
 * climb at row 0. A new move sets a flag, the next stable board spends it, ChooseTarget turns a
 * random draw into a neighbouring cell, and MoveTo clears that cell and steps in. A matched
 * neighbour destroys the walker, while the top row makes it add snow and leave. The walker's
 * events report which of the two ends it met.
 */
#include "features/creatures/walkers/MiniPumbrelTile.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(MiniPumbrelTile, NormalTile);

namespace {

constexpr float miniPumbrelStepSeconds = 0.2f;
constexpr int miniPumbrelMostSnowLayers = 5;

const SoundRow spawnedSound{MiniPumbrelTile::OnGlobalMiniPumbrelSpawned, "walker_spawned_sfx"};
const SoundRow destroyedSound{MiniPumbrelTile::OnGlobalMiniPumbrelDestroyed, "walker_caught_sfx"};
const SoundRow reachedTopSound{MiniPumbrelTile::OnGlobalMiniPumbrelReachedTopRow, "walker_escaped_sfx"};

/// The cell's blocked mark, for as long as the hold lives.
struct BlockedMark : Hold {
    // The lambda keeps its own handle and tests it, since the cell may be gone by the time the
    // hold is let go. The struct adds no members, so it can be kept as a plain Hold.
    explicit BlockedMark(Match3BoardPiece& cell)
        : Hold([cell = Ref<Match3BoardPiece>(cell)] {
              if (cell) cell->SetIsBlocked(false);
          }) {
        cell.SetIsBlocked(true);
    }
};

}  // namespace

void MiniPumbrelTile::Describe(TypeBuilder<MiniPumbrelTile>& type) {
    type.Field("moveLeftProb", &MiniPumbrelTile::moveLeftProb)
        .Field("moveTopProb", &MiniPumbrelTile::moveTopProb)
        .Field("moveRightProb", &MiniPumbrelTile::moveRightProb);
}

bool MiniPumbrelTile::CanMoveOn(const Ref<Match3BoardPiece>& cell) {
    if (!cell || cell->BlockCount() > 0) return false;
    // Having no tile is not enough to be free: a cell for which IsEmpty is true is refused as
    // well.
    if (!cell->IsEmpty() && !cell->HasTile()) return true;
    return cell->HasTile() && cell->Tile()->IsPlain();
}

void MiniPumbrelTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
}

// Needs the listener that OnWake adds, so it must run after it.
void MiniPumbrelTile::InitComponent() {
    NormalTile::InitComponent();
    SetGravityUpdateEnabled(false);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &MiniPumbrelTile::OnStableBoard);
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &MiniPumbrelTile::OnNewMove);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &MiniPumbrelTile::HandleOnNeighborTileDestroy);
}

void MiniPumbrelTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    OnGlobalMiniPumbrelSpawned.Raise(*this);
}

// The base class still does its part, but its answer is dropped: a walker always agrees to go.
bool MiniPumbrelTile::PreDestroy() {
    NormalTile::PreDestroy();
    return true;
}

void MiniPumbrelTile::TileDestroy(bool /*useEffect*/) {
    // The blocked mark goes first, so that the cell is open again before the base class takes the
    // tile away. The effect is turned off whatever the caller asked for.
    standing.reset();
    NormalTile::TileDestroy(false);
}

void MiniPumbrelTile::OnDestroy() {
    standing.reset();
    // A walker that left by the top has already raised its own event, so raising this one too
    // would count it twice. Unloading a scene is not a catch either.
    if (!reachedTopRow && !Scenes::IsUnloading()) OnGlobalMiniPumbrelDestroyed.Raise(*this);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &MiniPumbrelTile::OnNewMove);
    }
    NormalTile::OnDestroy();
}

void MiniPumbrelTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                                  NormalTile& tile) {
    // Only a neighbour that went in a match catches the walker; one destroyed in another way
    // leaves it alone.
    if (tile.IsMatched()) Destroy();
}

void MiniPumbrelTile::OnStableBoard() {
    // The flag is spent even if the walker can't step now, so a move gives at most one try however
    // often the board settles after it.
    if (!std::exchange(canMove, false) || !IsInPlace() || IsStepping()) return;
    if (const Ref<Match3BoardPiece> target = ChooseTarget(Random::Range(1, 101))) step = StartRoutine(MoveTo(target));
}

// The order of the links must agree with MoveDirections and with the weights in SetIntervals,
// since one index serves them all. A draw that falls in no open interval returns null, and the
// walker stays for this move.
Ref<Match3BoardPiece> MiniPumbrelTile::ChooseTarget(int draw) {
    constexpr std::array<LinkType, numDirections> links{LinkType::Left, LinkType::Top, LinkType::Right};
    for (std::size_t direction = 0; direction < numDirections; ++direction) {
        const Ref<Match3BoardPiece>& neighbour = BoardPiece()->GetNeighbor(links[direction]);
        canMoveInDirection[direction] = CanMoveOn(neighbour);
        possibleTargetBoardPieces[direction] = canMoveInDirection[direction] ? neighbour : nullptr;
        if (canMoveInDirection[direction]) {
            Log::Warning("Possible: {}", EnumName(static_cast<MoveDirections>(direction)));
        }
    }
    SetIntervals();
    for (std::size_t direction = 0; direction < numDirections; ++direction) {
        if (canMoveInDirection[direction] && probIntervals[direction].Holds(static_cast<float>(draw))) {
            Log::Warning("Chose: {}", EnumName(static_cast<MoveDirections>(direction)));
            return possibleTargetBoardPieces[direction];
        }
    }
    Log::Warning("Chose: none");
    return nullptr;
}

// Open directions take their weights one after another, and the weights are not scaled up to fill
// 100. With 33 each and all three open, the intervals are 1 to 33, 34 to 66 and 67 to 99, so a
// draw of 100 means staying. With left closed, up gets 1 to 33 and right 34 to 66, and any draw
// from 67 means staying.
void MiniPumbrelTile::SetIntervals() {
    const std::array<float, numDirections> weights{moveLeftProb, moveTopProb, moveRightProb};
    const auto open = std::ranges::count(canMoveInDirection, true);
    float taken = 0;
    for (std::size_t direction = 0; direction < numDirections; ++direction) {
        if (!canMoveInDirection[direction]) {
            probIntervals[direction] = {};
        } else if (open == 1) {
            // The only way open takes the whole range whatever its weight, so the walker is
            // certain to go there.
            probIntervals[direction] = {1, 100};
        } else {
            probIntervals[direction] = {taken + 1, taken + weights[direction]};
            taken += weights[direction];
        }
    }
}

// The block on the cell it steps into is the routine's, so a walker destroyed in mid-step lets the cell go.
Routine MiniPumbrelTile::MoveTo(Ref<Match3BoardPiece> target) {
    SetIsMoving(true);
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    const CellBlock entering(*target);
    if (const Ref<NormalTile> tile = target->Tile()) {
        tile->Destroy();
        // The gem gives up the cell at once, so that the walker can enter without waiting for its
        // destruction to finish.
        if (tile->IsDestroying()) tile->LeaveCell();
    }
    // The gem may have refused to go, or destroying it may have left the walker out of place. The
    // step is then given up, and the next try comes only after another move.
    if (target->HasTile() || !IsInPlace()) {
        SetIsMoving(false);
        co_return;
    }
    // The old cell is unblocked and emptied before the target takes the walker. The grid changes
    // here, before the animation, so during the slide the walker already belongs to the target.
    standing.reset();
    BoardPiece()->SetTile(nullptr);
    target->SetTile(this);
    Tween::On(this, miniPumbrelStepSeconds).LocalPosition(target->LocalPosition());
    // Waits exactly as long as the tween runs, so the new cell is marked and the top row checked
    // only once the walker has arrived.
    co_await Seconds{miniPumbrelStepSeconds};
    SetIsMoving(false);
    standing.emplace(BlockedMark(*target));
    CheckTopRow();
}

void MiniPumbrelTile::CheckTopRow() {
    if (BoardPiece()->BoardPosition().row != 0) return;
    AddSnow();
    OnGlobalMiniPumbrelReachedTopRow.Raise(*this);
    // Must be set before Destroy, because OnDestroy and the goal read it to tell an escape from a
    // catch.
    reachedTopRow = true;
    Destroy();
}

// The cell comes from the whole board, not from near the walker. Nothing happens if no cell
// qualifies.
void MiniPumbrelTile::AddSnow() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    CellList candidates;
    for (const Ref<Match3BoardPiece>& cell : logic.Board().Cells()) {
        const Ref<NormalTile> tile = cell->Tile();
        const TileLayers* snow = AnswersOf<TileLayers>(tile, TileSpawnType::SnowTile);
        const bool isFree = !cell->IsEmpty() && !tile;
        // Snow below the limit can still grow: a tile with 4 layers may become one with 5, which
        // is then no longer a candidate.
        if (isFree || (snow && snow->NumLayers() < miniPumbrelMostSnowLayers) ||
            (tile && tile->IsPlain() && tile->IsIdle())) {
            candidates.push_back(cell);
        }
    }
    if (candidates.empty()) return;
    Match3BoardPiece& cell = *Random::Pick(candidates);
    const CellBlock block(cell);
    const TileType snowKind(TileSpawnType::SnowTile);
    if (TileLayers* snow = AnswersOf<TileLayers>(cell.Tile(), TileSpawnType::SnowTile)) {
        snow->SetNumLayers(snow->NumLayers() + 1);
    } else if (const Ref<NormalTile> plain = cell.Tile()) {
        logic.boardRenderer->ReplaceTile(*plain, snowKind, TileColorType::None);
    } else {
        logic.boardRenderer->SpawnSpecificTileAt(cell.BoardPosition(), snowKind, TileColorType::None);
    }
    logic.UnsettleBoard();
}
