/*
 * Lets a cloud two cells wide drift along its row and rain on what lies below. Moves are counted
 * as they are made, and once the board has settled MoveCloud spends the whole count on one
 * attempt: it picks a direction, checks the tile ahead and has Drift trade places with it. Hits
 * start a separate routine that spawns a RainEffect, guarded by two flags: the rain clears one as
 * it ends, a stable board the other. Offsets count from the left cell, so the cells beside the
 * cloud are at -1 and 2.
 */
#include "features/covers/clouds/CloudTile.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/covers/clouds/RainEffect.h"
#include "features/kit/BeltCell.h"

REGISTER_TYPE(CloudTile, BlockerTile);

namespace {

constexpr int cloudTileCode = 25;
constexpr float gustLifeTime = 2;

// Looks at every value a cell may take, so a cell that only might become a cloud must meet the
// same rules. A right neighbour with no possible values counts as missing.
void ValidateClouds(const LevelData& level) {
    const auto isCloud = [](LayoutValue value) { return value.TileCode() == cloudTileCode; };
    const auto isBelt = [](LayoutValue value) { return value.PieceKind() == BeltCell::cellKind; };
    for (const BoardCoord position : level.Positions()) {
        const std::vector<LayoutValue> left = level.PossibleValues(position);
        if (std::ranges::none_of(left, isCloud)) continue;
        const std::vector<LayoutValue> right = level.PossibleValues(position + OffsetOf(LinkType::Right));
        if (right.empty()) {
            throw LevelFormatError(fmt::format("the cloud at {} needs a cell to its right", position.Label()));
        }
        if (std::ranges::any_of(left, isBelt) || std::ranges::any_of(right, isBelt)) {
            throw LevelFormatError(fmt::format("the cloud at {} lies on a belt", position.Label()));
        }
    }
}

const GrammarEntry cloudCode{
    TileCodeRow{.code = cloudTileCode, .kind = TileSpawnType::CloudTile, .isColorless = true, .width = 2}};
const GrammarEntry cloudStep{BoardStepRow{.validate = ValidateClouds}};

/// A belt would tear the cloud in two, and a blocked cell may be one that another cloud is making for.
bool IsOpen(const Ref<Match3BoardPiece>& cell) {
    if (!cell || cell->IsEmpty() || BeltCell::IsBelt(cell) || cell->BlockCount() > 0) return false;
    return !cell->HasTile() || cell->Tile()->IsUserMoveable();
}

bool IsLeftCloudApproaching(const Ref<Match3BoardPiece>& cell) {
    const Ref<CloudTile> cloud = cell ? cell->Tile().As<CloudTile>() : nullptr;
    return cloud && cloud->Direction() == TileMoveDirection::Right;
}

bool CanSwitchWithTile(const NormalTile& tile) { return tile.IsAtRest() && !tile.IsMatched() && !tile.IsBrimora(); }

// Gravity is off while a tile is carried, so that it does not pull against the tween. A null or
// dying tile is left alone, so callers may pass what an empty cell holds.
void SetCarried(const Ref<NormalTile>& tile, bool isCarried) {
    if (!tile || tile->IsDestroying()) return;
    tile->gravityEnabled = !isCarried;
    tile->SetIsMoving(isCarried);
}

}  // namespace

void CloudTile::Describe(TypeBuilder<CloudTile>& type) {
    type.Field("prefabRainingEffect", &CloudTile::prefabRainingEffect)
        .Field("animatorCloud", &CloudTile::animatorCloud)
        .Field("prefabWindGust", &CloudTile::prefabWindGust)
        .Field("movementDuration", &CloudTile::movementDuration)
        .Field("windGustDelay", &CloudTile::windGustDelay)
        .Field("easeType", &CloudTile::easeType);
}

void CloudTile::OnWake() {
    BlockerTile::OnWake();
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &CloudTile::HandleOnNewMove);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, [this] { hasRainedThisTurn = false; });
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, [this] { StartRoutine(MoveCloud()); });
}

void CloudTile::OnDestroy() {
    footprint.Release();
    BlockerTile::OnDestroy();
}

void CloudTile::InitAfterAttachedToBoard() {
    CreateAdditionalTiles();
    BlockerTile::InitAfterAttachedToBoard();
}

void CloudTile::CreateAdditionalTiles() {
    const Ref<Match3BoardPiece> left = BoardPiece();
    const Ref<Match3BoardPiece> right = left->Right();
    if (!right) {
        Log::Error("[CloudTile] Need to exist a board piece at right");
        return SetEnabled(false);
    }
    footprint.StandOn(*this, *left);
}

Ref<Match3BoardPiece> CloudTile::CellAt(int columnsToTheRight) const {
    return Board()->Find(BoardPiece()->BoardPosition() + BoardCoord{0, columnsToTheRight});
}

Ref<Match3BoardPiece> CloudTile::CellAhead() const { return CellAt(direction == TileMoveDirection::Right ? 2 : -1); }

void CloudTile::RenewNeighborSubscription() { neighbours->ListenTo(footprint.NeighboursFrom(*BoardPiece())); }

bool CloudTile::PreDestroy() {
    StartRoutine(TriggerRainEffectCoroutine());
    return false;
}

Routine CloudTile::TriggerRainEffectCoroutine() {
    if (isRaining || hasRainedThisTurn) co_return;
    // Both flags are set before the first wait, so a second hit during a reshuffle finds them and
    // quits instead of starting another rain.
    isRaining = true;
    hasRainedThisTurn = true;
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    OnCloudRain.Raise(*this);
    animatorCloud->SetTrigger("IsRaining");
    SpawnEffect()->Launch(GetRainLength());
}

Ref<RainEffect> CloudTile::SpawnEffect() {
    const Ref<RainEffect> rain =
        Instantiate(prefabRainingEffect, {.parent = Object().Parent(), .position = WorldPosition()})
            ->GetComponent<RainEffect>();
    rain->owner = this;
    return rain;
}

// A smaller row number means a longer fall: if vertTileDistance were 1, a cloud in row 2 of a
// board of 9 rows would get 9 - 2 - 0.6 = 6.4.
float CloudTile::GetRainLength() const {
    constexpr float shortfall = 0.6f;
    const auto row = static_cast<float>(BoardPiece()->BoardPosition().row);
    return static_cast<float>(Board()->NumRows()) - Match3BoardRenderer::vertTileDistance * row - shortfall;
}

Routine CloudTile::MoveCloud() {
    // A second call leaves here before endAttempt exists, so it cannot clear the flag of the
    // attempt under way, and moves counted meanwhile stay for a later one.
    if (std::exchange(isTryingToMoveCloud, true)) co_return;
    const ScopeExit endAttempt([this] { isTryingToMoveCloud = false; });
    co_await EndOfFrame{};

    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // The count is zeroed whatever follows, so HasPendingAction stops answering true even if the
    // cloud stays put; three moves counted still give one step.
    if (std::exchange(movesAccum, 0) == 0 || logic.IsGameOver() || !footprint.IsOccupying()) co_return;
    const BoardHold hold;
    logic.UnsettleBoard();
    if (!UpdateCloudMoveDirection()) co_return;
    // The cell has already passed IsOpen, so a tile that is not at rest or is matched costs the
    // cloud this attempt without turning it round.
    if (const Ref<NormalTile> inTheWay = CellAhead()->Tile(); !inTheWay || CanSwitchWithTile(*inTheWay)) {
        co_await Drift();
    }
}

// Keeps the present direction while that side is open. Going left, it also gives way to a cloud
// coming right with one cell between them: with this cloud at columns 3 and 4 and the other's
// right half at column 1, both would want column 2. If the right is open it then turns but does
// not move, leaving the step for a later attempt.
bool CloudTile::UpdateCloudMoveDirection() {
    const bool isLeftOpen = IsOpen(CellAt(-1));
    const bool isRightOpen = IsOpen(CellAt(2));
    if (direction == TileMoveDirection::Right) {
        if (!isRightOpen && isLeftOpen) ChangeDirection(TileMoveDirection::Left);
        return isRightOpen || isLeftOpen;
    }
    const bool isApproached = IsLeftCloudApproaching(CellAt(-2));
    if (isLeftOpen && !isApproached) return true;
    if (!isRightOpen) return false;
    ChangeDirection(TileMoveDirection::Right);
    return !isApproached;
}

Routine CloudTile::Drift() {
    const Ref<Match3BoardPiece> destination = CellAhead();
    // Blocked before the gust, so that IsOpen refuses this cell to another cloud during the waits.
    footprint.AlsoBlock(*destination);
    neighbours->ListenNeighborMatches(false);
    SetCarried(destination->Tile(), true);
    OnCloudMove.Raise(*this);
    BlowGust();
    co_await Seconds{windGustDelay};

    // Asked again, since the tile may have been destroyed or replaced during the gust.
    const Ref<NormalTile> swapped = destination->Tile();
    SetCarried(swapped, true);
    TradeCells(*destination, swapped);
    SetCarried(this, true);
    for (const Ref<NormalTile>& tile : {swapped, Ref<NormalTile>(this)}) {
        if (!tile) continue;
        Tween::On(tile->Object(), movementDuration).LocalPosition(tile->BoardPiece()->LocalPosition()).Eased(easeType);
    }
    co_await Seconds{movementDuration};

    SetCarried(swapped, false);
    SetCarried(this, false);
    RenewNeighborSubscription();
}

void CloudTile::BlowGust() {
    const Ref<SceneObject> gust =
        Instantiate(prefabWindGust, {.parent = Object().Parent(), .position = WorldPosition()});
    gust->GetComponentInChildren<Animator>()->SetTrigger(direction == TileMoveDirection::Right ? "BlowRight"
                                                                                               : "BlowLeft");
    gust->DestroyAfter(gustLifeTime);
}

// With the cloud at columns 3 and 4 going right, the destination is 5, the swapped tile (or null)
// goes to 3 and the cloud's own cell becomes 4. Going left, the destination 2 is itself the new
// own cell, and 4 is given up. The new left cell is found first, because CellAt counts from the
// cloud's present cell.
void CloudTile::TradeCells(Match3BoardPiece& destination, const Ref<NormalTile>& swapped) {
    const bool goesRight = direction == TileMoveDirection::Right;
    const Ref<Match3BoardPiece> newLeft = CellAt(goesRight ? 1 : -1);
    CellAt(goesRight ? 0 : 1)->SetTile(swapped);
    destination.SetTile(this);
    SetBoardPiece(newLeft);
    footprint.Occupy(*newLeft);
}
