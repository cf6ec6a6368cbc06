/*
 * Turns hits on a boat tile into a wave that rolls off across the board. A matched neighbour, a
 * line or an attempt to destroy the tile leads to SetHP, and hitDirection keeps what is known of
 * where the hit came from. At 0 points LaunchOnceOnBoard waits for the boat to be on the board,
 * and StartEffect settles hitDirection to one side and hands it to a new WaveEffect. The tile
 * itself is hidden at once and removed a frame later.
 */
#include "features/covers/waves/WaveTile.h"

#include "board/goals/WinDestroyTiles.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/covers/waves/WaveEffect.h"
#include "features/kit/BoardArea.h"
#include "features/kit/WinDestroyTilesFrost.h"

REGISTER_TYPE(WaveTile, NormalTile);

namespace {

const GrammarEntry waveCode{TileCodeRow{.code = 20, .kind = TileSpawnType::WaveTile, .isColorless = true}};

bool IsBlocker(const NormalTile& tile) { return !tile.HasTag(TilesInteractionTag::NotSpecial); }

bool IsWinConditionTarget(const NormalTile& tile) {
    const WinConditionList& goals = *Match3BoardGameLogic::Instance()->winConditions;
    const auto wantsTile = [&](const DestroyTilesPair& pair) {
        return pair.type->Class() == tile.Class() && pair.type->TileColor() == tile.TileColor();
    };
    const Ref<WinDestroyTiles> tileGoal = goals.Get<WinDestroyTiles>();
    if (tileGoal && std::ranges::any_of(tileGoal->destroyTiles, wantsTile)) return true;
    // With a frost goal the tile counts because of the layers left on its cell, whatever the tile
    // is.
    const Ref<LayeredBoardPiece> layered = tile.BoardPiece().As<LayeredBoardPiece>();
    return goals.Get<WinDestroyTilesFrost>() && layered && layered->NumLayers() > 0;
}

// The upper bound of Range is left out, so this draws 0 or 1.
WaveTileSides EitherOf(WaveTileSides first, WaveTileSides second) { return Random::Range(0, 2) == 0 ? first : second; }

}  // namespace

void WaveTile::Describe(TypeBuilder<WaveTile>& type) {
    type.Field("maxHP", &WaveTile::maxHP)
        .Field("waveTemplate", &WaveTile::waveTemplate)
        .Field("followTargetProbability", &WaveTile::followTargetProbability)
        .Field("goForBlocker", &WaveTile::goForBlocker);
}

void WaveTile::OnWake() {
    NormalTile::OnWake();
    currentHP = maxHP;
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // It listens only while it stands still and is whole.
    neighbours->OnNeighborTileDestroy.Subscribe(this, &WaveTile::OnNeighborDestroyed);
}

void WaveTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
}

void WaveTile::RaiseEventTileMovingChanged() {
    RenewNeighborSubscription();
    NormalTile::RaiseEventTileMovingChanged();
}

void WaveTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    RenewNeighborSubscription();
}

void WaveTile::RenewNeighborSubscription() {
    // Each of these can change on its own, so this is run after attaching, on a change of movement
    // and after a swap.
    neighbours->ListenNeighborMatches(!IsMoving() && currentHP > 0 && BoardPiece());
}

void WaveTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& sender,
                                   NormalTile& neighbor) {
    if (!neighbor.IsMatched()) return;
    // The side must be known before SetHP, which can launch the wave. A match on the right sets
    // Right, and the wave then rolls left.
    for (const LinkType link : sideLinkTypes) {
        if (BoardPiece()->GetNeighbor(link) == &sender) hitDirection = SideAt(link);
    }
    SetHP(currentHP - 1);
}

bool WaveTile::PreDestroy() {
    // An attempt to destroy the boat costs it one point; the removal itself is left to
    // LaunchOnceOnBoard.
    SetHP(currentHP - 1);
    return false;
}

void WaveTile::SetHP(int value) {
    if (currentHP <= 0) return;
    // Raised before the change, so listeners still read the old HP. With a maxHP of 2, the first
    // hit leaves 1 and stops below; the second reaches 0 and launches.
    OnWaveTileHit.Raise(*this);
    currentHP = value;
    if (currentHP > 0) return;
    neighbours->ListenNeighborMatches(false);
    StartRoutine(LaunchOnceOnBoard());
}

void WaveTile::SetOrthogonalHitDirection(LineDirection orthogonalDirection, BoardCoord effectOrigin) {
    // A cross reaches the boat by one of its arms: the vertical one if the origin is in the boat's
    // column, otherwise the horizontal one. For a plain line the origin is not used.
    const bool isVertical = orthogonalDirection == LineDirection::Cross
                                ? effectOrigin.col == BoardPiece()->BoardPosition().col
                                : orthogonalDirection == LineDirection::Vertical;
    hitDirection = isVertical ? WaveTileSides::Vertical : WaveTileSides::Horizontal;
}

Routine WaveTile::WaitForStopMoving(LineDirection orthogonalDirection) {
    while (IsMoving()) co_await NextFrame{};
    SetOrthogonalHitDirection(orthogonalDirection, {});
    Destroy();
}

Routine WaveTile::LaunchOnceOnBoard() {
    // A boat hit while still above the board waits until it is less than 0.25 over the centre of
    // the top row.
    const float topMargin = Board()->At({0, 0}).WorldPosition().y + 0.25f;
    while (WorldPosition().y >= topMargin) co_await NextFrame{};
    OnWaveTileEffectStart.Raise(*this);
    StartEffect();
    // The wave finds its tile still on the cell, and so takes a layer off that too.
    co_await NextFrame{};
    // Names the base method, because this class's own TileDestroy only takes a hit, which SetHP
    // ignores at 0.
    NormalTile::TileDestroy(false);
}

void WaveTile::StartEffect() {
    // Launch accepts only one of the four sides, so a bare line or no direction has to be settled
    // first.
    AdjustHitDirection();
    // Made under the tile's parent and not under the tile, so that it outlives the tile's removal.
    const Ref<WaveEffect> wave = Instantiate(waveTemplate, {.parent = Object().Parent(), .position = WorldPosition()})
                                     ->GetComponent<WaveEffect>();
    wave->owner = this;
    wave->Launch(hitDirection);
    SetIsDestroying(true);
    SetModelActive(false);
}

void WaveTile::AdjustHitDirection() {
    if (IsOneSide(hitDirection)) return;
    if (goForBlocker) {
        const WaveTileSides aimed = AimedDirection();
        hitDirection = aimed != WaveTileSides::None ? aimed : RandomDirection();
    } else {
        hitDirection = hitDirection == WaveTileSides::Vertical ? RandomHorizontalDirection() : RandomDirection();
    }
}

WaveTileSides WaveTile::AimedDirection() const {
    const WaveTileSides atBlockers = DirectionWithMostTargets(IsBlocker);
    // Blockers come first. If there are none, with the default of 70 a draw from 71 to 99 gives up
    // on the goals too, and AdjustHitDirection falls back on RandomDirection.
    if (atBlockers != WaveTileSides::None || Random::Range(0, 100) > followTargetProbability) return atBlockers;
    return DirectionWithMostTargets(IsWinConditionTarget);
}

WaveTileSides WaveTile::DirectionWithMostTargets(IsTarget isTarget) const {
    WaveTileSides best = WaveTileSides::None;
    int mostTargets = 0;
    for (const LinkType link : sideLinkTypes) {
        int targets = 0;
        for (Ref<Match3BoardPiece> cell = BoardPiece()->GetNeighbor(link); cell; cell = cell->GetNeighbor(link)) {
            if (cell->HasTile() && isTarget(*cell->Tile())) ++targets;
        }
        // Strictly more, so a tie keeps the earlier link and a line without targets is not chosen.
        if (targets > mostTargets) {
            mostTargets = targets;
            // The wave rolls away from the side that is hit, hence the opposite: most targets on
            // the left gives Right.
            best = SideAt(Opposite(link));
        }
    }
    return best;
}

// Across the line that hit it.
WaveTileSides WaveTile::RandomDirection() const {
    using enum WaveTileSides;
    if (hitDirection == Horizontal) return EitherOf(Top, Bottom);
    if (hitDirection == Vertical) return EitherOf(Right, Left);
    if (hitDirection == None) return static_cast<WaveTileSides>(Random::Range(0, static_cast<int>(Count)));
    return hitDirection;
}

WaveTileSides WaveTile::RandomHorizontalDirection() const {
    using enum WaveTileSides;
    if (hitDirection != Vertical) return None;
    const int column = BoardPiece()->BoardPosition().col;
    // In an outer column the boat is hit from the near edge, so that it rolls over the board: from
    // column 0 it goes right.
    if (column == 0) return Left;
    return column == BoardArea::Current().LastColumn() ? Right : EitherOf(Right, Left);
}
