/*
 * Runs a tile that counts up from 0 to maxHP, one stage for each match beside it or hit on it.
 * SetHP takes every stage and starts one of two routines: SpawnRoseLeaves, which clears the
 * surrounding cells and fills them with RoseLeafTile, or, at the last stage, DestroyRoseTile,
 * which flies the rose away and removes it. Hits are ignored while leaves are being spawned,
 * through isSpawningRoseLeaves. The arrival event at the end of the flight is what
 * WinDestroyTilesRose counts.
 */
#include "features/objects/rose/RoseTile.h"

#include <optional>

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/goals/WinConditionList.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/objects/rose/RoseLeafTile.h"
#include "features/objects/rose/WinDestroyTilesRose.h"

REGISTER_TYPE(RoseTile, NormalTile);

namespace {

const SoundRow roseGrowSound{RoseTile::OnRoseTileGrow, PooledSound{.id = "rose_grow"}};
const SoundRow roseArrivalSound{RoseTile::OnRoseTileReachedObjective, PooledSound{.id = "rose_destroy"}};

/// In front of the board.
constexpr Vec3 roseEffectOffset{0, 0, -10};
constexpr float roseEffectSeconds = 3;
constexpr std::array orthogonalNeighbours{LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left};

}  // namespace

void RoseTile::Describe(TypeBuilder<RoseTile>& type) {
    type.Field("maxHP", &RoseTile::maxHP)
        .Field("flyToObjectiveSpeed", &RoseTile::flyToObjectiveSpeed)
        .Field("minFlightDuration", &RoseTile::minFlightDuration)
        .Field("maxFlightDuration", &RoseTile::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &RoseTile::delayBeforeFlyToObjective)
        .Field("materialArray", &RoseTile::materialArray)
        .Field("textureArray", &RoseTile::textureArray)
        .Field("materialFrost", &RoseTile::materialFrost)
        .Field("hitEffect", &RoseTile::hitEffect)
        .Field("objectiveLocation", &RoseTile::objectiveLocation);
}

void RoseTile::OnWake() {
    NormalTile::OnWake();
    currentHP = 0;
    neighborsList.clear();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &RoseTile::OnNeighborDestroyed);
}

void RoseTile::OnDestroy() {
    if (neighbours) ClearNeighborSubscription();
    NormalTile::OnDestroy();
}

void RoseTile::InitComponent() {
    NormalTile::InitComponent();
    UpdateMaterial();
}

void RoseTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
}

void RoseTile::UpdateMaterial() {
    if (tileModelRenderer && currentHP >= 0 && currentHP < std::ssize(materialArray)) {
        tileModelRenderer->SetMaterial(materialArray[currentHP]);
    }
}

void RoseTile::RenewNeighborSubscription() {
    // A moving rose, or one without a cell, has no fixed neighbours; RaiseEventTileMovingChanged
    // calls this again when it comes to rest.
    if (IsMoving() || !BoardPiece()) return;
    ClearNeighborSubscription();
    neighbours->ListenNeighborMatches(true);
    for (const LinkType link : orthogonalNeighbours) {
        if (const Ref<Match3BoardPiece>& cell = BoardPiece()->GetNeighbor(link)) neighborsList.push_back(cell);
    }
}

void RoseTile::ClearNeighborSubscription() {
    neighbours->ListenNeighborMatches(false);
    neighborsList.clear();
}

void RoseTile::RaiseEventTileMovingChanged() {
    NeighbourMatchesListener::FollowRest(
        *this, [this] { RenewNeighborSubscription(); }, [this] { ClearNeighborSubscription(); });
    NormalTile::RaiseEventTileMovingChanged();
}

void RoseTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    // A switch puts the rose on another cell, so the old neighbours have to be replaced.
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    RenewNeighborSubscription();
}

void RoseTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*sender*/,
                                   NormalTile& neighbor) {
    if (neighbor.IsAlive() && neighbor.IsMatched()) SetHP(currentHP + 1);
}

bool RoseTile::PreDestroy() {
    // A hit becomes growth and the destruction is refused. The rose is removed by DestroyRoseTile
    // alone, which calls the base TileDestroy directly.
    SetHP(currentHP + 1);
    return false;
}

void RoseTile::TileDestroy(bool /*useEffect*/) { SetHP(currentHP + 1); }

void RoseTile::SetHP(int value) {
    // Drops the stage altogether rather than queueing it, so two matches that reach the rose
    // during one spread count as one. This holds for ChocoDestroy too.
    if (currentHP >= maxHP || isSpawningRoseLeaves) return;
    currentHP = value;
    SpawnRoseHitEffect();
    UpdateMaterial();
    RaiseOnRoseTileGrow();
    // With maxHP 4, stages 1, 2 and 3 spread leaves and stage 4 starts the flight without any.
    if (currentHP == maxHP) {
        StartRoutine(DestroyRoseTile());
    } else {
        StartRoutine(SpawnRoseLeaves());
    }
}

void RoseTile::SpawnRoseHitEffect() {
    if (!hitEffect) return;
    Instantiate(hitEffect, Placement{.position = WorldPosition() + roseEffectOffset})->DestroyAfter(roseEffectSeconds);
}

Routine RoseTile::SpawnRoseLeaves() {
    // SetHP refuses new stages while this is set, so both ways out of the routine have to clear
    // it.
    isSpawningRoseLeaves = true;
    while ((GravityUpdateEnabled() && IsMoving()) || isTeleporting || isBeingPushed) co_await NextFrame{};
    if (IsDestroying()) {
        isSpawningRoseLeaves = false;
        co_return;
    }
    while (!BoardPiece()) co_await NextFrame{};

    // Keeps the rose from falling away from the cells it picks until the leaves are placed.
    SetGravityUpdateEnabled(false);
    struct Target {
        Ref<Match3BoardPiece> cell;
        int index;
    };
    std::vector<Target> targets;
    // The validity check also destroys a removable occupant, so this pass clears the cells as well
    // as choosing them. The link index is kept because it sets the leaf's rotation.
    for (int index = 0; index < numLinkTypes; ++index) {
        const Ref<Match3BoardPiece>& cell = BoardPiece()->GetNeighbor(allLinkTypes.at(index));
        if (IsBoardPieceValidLeafTarget(cell)) targets.push_back({cell, index});
    }
    // Leaves two frames between clearing the cells and filling them. Other tiles may have come in
    // by then, so the loop below examines each occupant afresh.
    co_await NextFrame{};
    co_await NextFrame{};

    for (const Target& target : targets) {
        if (!target.cell) continue;
        const Ref<NormalTile> occupant = target.cell->Tile();
        if (occupant && !IsTileValidForSpawn(occupant)) continue;
        if (IsTileValidForDestroy(occupant)) occupant->Destroy();
        // A tile that stands there still, frozen or unharmed, keeps its cell: a leaf over it would leave it on none.
        const Ref<NormalTile> left = target.cell->Tile();
        if (left && left->IsAlive() && !left->IsDestroying()) continue;
        SpawnRoseLeaf(target.cell->BoardPosition(), target.index);
    }

    // Gravity may have been switched on elsewhere during the wait, in which case it is left as it
    // is.
    if (!GravityUpdateEnabled()) SetGravityUpdateEnabled(true);
    isSpawningRoseLeaves = false;
}

void RoseTile::SpawnRoseLeaf(BoardCoord position, int neighborIndex) {
    const Ref<RoseLeafTile> leaf = Match3BoardRenderer::Instance()->SpawnSpecificTileAt<RoseLeafTile>(position);
    if (leaf) leaf->RotateAccordingToNeighborIndex(neighborIndex);
}

bool RoseTile::IsBoardPieceValidLeafTarget(const Ref<Match3BoardPiece>& cell) {
    if (!cell || cell.As<EmptyBoardPiece>()) return false;
    const Ref<NormalTile> occupant = cell->Tile();
    // A tile fixed in place blocks its cell; whether a leaf may take that cell is the tile's to answer.
    const bool blockedByOccupant = occupant && occupant->IsFixedInPlace();
    if (cell->IsBorderPiece() || !cell->AllowsTileFalling() || cell->BlockCount() > 0) return false;
    // A block is accepted just when the occupant itself is fixed in place; the next check then
    // decides whether a leaf may replace that tile.
    if (cell->IsBlocked() && !blockedByOccupant) return false;
    // An empty cell is a valid target, but IsTileValidForSpawn answers false for null, so it is
    // asked about real tiles alone.
    if (occupant && !IsTileValidForSpawn(occupant)) return false;
    if (IsTileValidForDestroy(occupant)) occupant->Destroy();
    return true;
}

bool RoseTile::IsTileValidForSpawn(const Ref<NormalTile>& tile) {
    if (!tile) return false;
    if (tile->IsPlain()) return true;
    if (tile->IsTriggerTile()) return !tile.As<TimeBombTile>();
    // A leaf that has withered at least one stage may be replaced by a fresh one: at 2 of 3 it
    // gives way, at 3 of 3 it stays.
    if (const Ref<RoseLeafTile> leaf = tile.As<RoseLeafTile>()) return leaf->HP() < leaf->MaxHP();
    return false;
}

bool RoseTile::IsTileValidForDestroy(const Ref<NormalTile>& tile) {
    return tile && tile->IsAlive() && !tile->IsBrimora() && !tile->IsDestroying() && !tile.As<TimeBombTile>();
}

Routine RoseTile::DestroyRoseTile() {
    RaiseOnRoseTileDestroy();
    // Set before the first wait, so that Freeze refuses a rose that is already leaving.
    SetIsDestroying(true);
    // Let go when the rose has arrived, or if it is removed on the way.
    std::optional<BoardHold> hold{std::in_place};
    ClearNeighborSubscription();
    AddScore();
    DisableTileLogic();
    co_await Seconds{delayBeforeFlyToObjective};

    // The cell is given up after the delay and before the flight, so the rose no longer occupies
    // it while in the air.
    if (BoardPiece()) LeaveCell();
    co_await Seconds{FlyRoseToObjective()};

    // Raised while the hold is still in place, so the goal has counted this rose before the board
    // is let go.
    RaiseOnRoseTileReachedObjective();
    hold.reset();
    // The base version is named on purpose: the override would just call SetHP, which does nothing
    // at full HP, and the rose would stay.
    NormalTile::TileDestroy(false);
}

float RoseTile::FlyRoseToObjective() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Without a rose goal in the level there is nowhere to fly, so the rose shrinks to nothing in
    // place. Either way the caller waits for the returned seconds.
    if (logic && logic->winConditions && logic->winConditions->Get<WinDestroyTilesRose>()) {
        const FlyToObjectiveBehavior::Flight flight{.target = objectiveLocation,
                                                    .speed = flyToObjectiveSpeed,
                                                    .minDuration = minFlightDuration,
                                                    .maxDuration = maxFlightDuration,
                                                    .endScale = 0.2f};
        return FlyToObjectiveBehavior::Launch(Object(), flight);
    }
    constexpr float shrinkSeconds = 0.2f;
    Tween::On(this, shrinkSeconds).LocalScale(0);
    return shrinkSeconds;
}

bool RoseTile::Freeze() {
    if (IsDestroying()) return false;
    if (materialFrost && tileModelRenderer) {
        // The stage's picture goes onto a copy, so that setting it does not change materialFrost
        // itself.
        const AssetRef<Material> frosted = materialFrost->Copy();
        if (currentHP >= 0 && currentHP < std::ssize(textureArray)) {
            frosted->SetTexture(Material::mainTexture, textureArray[currentHP]);
        }
        tileModelRenderer->SetMaterial(frosted);
    }
    return true;
}
