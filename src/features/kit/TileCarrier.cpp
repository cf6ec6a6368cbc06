/*
 * Keeps the list of tiles that a jet carries and moves each through taking, carrying and giving
 * back. `CheckIfTileCanBePushed` lists a tile and records its flags, `FinishTaking` lifts it off
 * its cell, and `SetPushedTileToInitialState` restores the flags. `StartCarrying` clears what the
 * last blow left, and `EndCarrying` returns the tiles that have a cell and frees the blocked
 * cells. The derived class supplies the path, the barriers and the landing rule, which can consult
 * the same list.
 */
#include "features/kit/TileCarrier.h"

#include <cmath>

#include "board/grid/BoardData.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/kit/BoardArea.h"
#include "features/kit/DropTile.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(TileCarrier, Component);

int IndexOfCarried(const std::vector<CarriedTile>& tiles, const NormalTile& tile) {
    for (int index = 0; index < std::ssize(tiles); ++index) {
        if (tiles[index].tile == &tile) return index;
    }
    return -1;
}

// Projects the tile's offset onto the unit direction, so a sideways shift doesn't count: for a
// path down from (0, 0), a tile at (0.3, -2) is 2 away. The result has no sign, so it can't tell a
// tile behind the start from one ahead.
float TileCarrier::DistanceInMeters(const Match3Tile& tile) const {
    return std::abs(glm::dot(tile.LocalPosition() - PathOrigin(), CarryDirection()));
}

bool TileCarrier::IsPushable(const Ref<NormalTile>& tile) const {
    if (!tile || tile->isFlyingToObjective) return false;
    // A rose at full hit points stays put, as does a troll with none left; a tile of another kind
    // passes both tests.
    if (const HitPoints* rose = AnswersOf<HitPoints>(tile, TileSpawnType::RoseTile);
        rose && rose->HP() == rose->MaxHP()) {
        return false;
    }
    if (const HitPoints* troll = AnswersOf<HitPoints>(tile, TileSpawnType::TrollTile); troll && troll->HP() <= 0) {
        return false;
    }
    if (const Ref<DropTile> drop = tile.As<DropTile>(); drop && drop->IsDropping()) return false;
    return true;
}

bool TileCarrier::IsTimeBombMaker(const NormalTile& tile) {
    const auto* bomb = dynamic_cast<const BombTile*>(&tile);
    return bomb && typeid(tile) == typeid(BombTile) && bomb->spawnTimeBomb;
}

bool TileCarrier::CanBePushed(const Ref<NormalTile>& tile) const {
    if (!tile) return false;
    // On a downward path, a tile whose gravity is on is left to fall by itself.
    if (CarryDirection().y < 0 && tile->GravityUpdateEnabled()) return false;
    return (tile.Is<TimeBombTile>() || tile->HasTag(PushedTag())) && IsPushable(tile);
}

bool TileCarrier::CheckIfTileCanBePushed(NormalTile& tile) {
    // True also covers a tile that can't be carried or is listed already, so it doesn't prove that
    // the tile was added.
    if (!CanBePushed(tile) || IndexOfCarried(pushedTiles, tile) >= 0) return true;
    tile.isBeingPushed = true;
    // Listed before the landing test, because `IsLandableFor` identifies the tile by its index; a
    // refusal takes the entry off again.
    pushedTiles.push_back({.tile = tile});
    const int index = static_cast<int>(pushedTiles.size()) - 1;
    if (!IsLandableFor(GetHoveredBoardPiece(tile), index, false)) {
        tile.isBeingPushed = false;
        pushedTiles.pop_back();
        return false;
    }
    // Assigned, not added up: three tiles taken in one blow still lengthen it by 0.2 seconds.
    pushLag = takenTileLag;
    CarriedTile& carried = pushedTiles.back();
    carried.lag = Time::Now();
    carried.isDestroyingState = tile.IsDestroying();
    carried.gravityEnabledState = tile.GravityUpdateEnabled();
    carried.userMoveableState = tile.isUserMoveable;
    return true;
}

bool TileCarrier::FinishTaking(NormalTile& tile) {
    const int index = IndexOfCarried(pushedTiles, tile);
    if (index < 0) return false;
    // A tile that was already being destroyed when it was listed is still carried; only a destroy
    // begun since then drops it. The erase shifts later entries down, so indices held from before
    // this call no longer fit.
    if (!tile.IsAlive() || (tile.IsDestroying() && !pushedTiles[index].isDestroyingState)) {
        tile.isBeingPushed = false;
        pushedTiles.erase(pushedTiles.begin() + index);
        return false;
    }
    tile.LeaveCell();
    tile.SetBoardPieceRef({});
    tile.SetIsMoving(true);
    tile.SetGravityUpdateEnabled(false);
    tile.isUserMoveable = false;
    return true;
}

// Tiles at equal distance don't count as ahead of each other: for distances 1, 2.5 and 2.5, the
// first has two ahead and the others none.
int TileCarrier::GetNumberOfPushedTilesAheadOfTile(int index) const {
    const Ref<NormalTile>& tile = pushedTiles.at(index).tile;
    if (!tile) return 0;
    const float distance = DistanceInMeters(*tile);
    int ahead = 0;
    for (int other = 0; other < std::ssize(pushedTiles); ++other) {
        const Ref<NormalTile>& candidate = pushedTiles[other].tile;
        if (other != index && candidate && DistanceInMeters(*candidate) > distance) ++ahead;
    }
    return ahead;
}

bool TileCarrier::BlockPiece(const Ref<Match3BoardPiece>& cell) {
    // A step off the board also yields none, so an empty cell would otherwise match it.
    if (!cell) return false;
    for (int steps = 1; steps <= farthestLanding; ++steps) {
        if (PieceAhead(steps) != cell) continue;
        // A cell blocked earlier in the blow gets no second block, but the answer is still true.
        if (std::ranges::find(blockedPieces, cell) == blockedPieces.end()) {
            blocks.emplace_back(*cell);
            blockedPieces.push_back(cell);
        }
        return true;
    }
    return false;
}

void TileCarrier::SetPushedTileToInitialState(NormalTile& tile) {
    const int index = IndexOfCarried(pushedTiles, tile);
    if (index < 0) return;
    const CarriedTile& carried = pushedTiles[index];
    // Undoes only a destroy begun since the tile was taken, and never that of a time bomb.
    if (!dynamic_cast<TimeBombTile*>(&tile) && !carried.isDestroyingState && tile.IsDestroying()) {
        tile.SetIsDestroying(false);
    }
    tile.isTileSwitching = false;
    tile.gravityEnabled = true;
    tile.SetIsMoving(false);
    tile.isBeingPushed = false;
    // A rose spreading its leaves turns its gravity on itself once they are down.
    const auto* rose = AnswersOf<const SpreadingTile>(&tile, TileSpawnType::RoseTile);
    if (carried.gravityEnabledState && !tile.GravityUpdateEnabled() && !(rose && rose->IsSpreading())) {
        tile.SetGravityUpdateEnabled(true);
    }
    if (carried.userMoveableState && !tile.isUserMoveable) tile.isUserMoveable = true;
}

// Carried tiles come first, judged by the cell they hover over; `skippedIndex` lets a tile leave
// itself out.
TileCarrier::Occupant TileCarrier::FindOccupant(const Match3BoardPiece& cell, int skippedIndex) const {
    for (int index = 0; index < std::ssize(pushedTiles); ++index) {
        const Ref<NormalTile>& tile = pushedTiles[index].tile;
        if (index == skippedIndex || !tile) continue;
        if (GetHoveredBoardPiece(*tile) == &cell) return {tile, index};
    }
    return {cell.Tile(), -1};
}

Ref<Match3BoardPiece> TileCarrier::GetHoveredBoardPiece(Vec3 position) {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    const Vec3 origin = board.At({0, 0}).LocalPosition();
    const float across = Match3BoardRenderer::horizTileDistance;
    const float down = Match3BoardRenderer::vertTileDistance;
    // Half a spacing is added in cells, not in lengths, as the board has always measured it.
    const BoardCoord place{static_cast<int>(std::floor((origin.y - position.y) / down + down / 2)),
                           static_cast<int>(std::floor((position.x - origin.x) / across + across / 2))};
    if (!BoardArea(board).Contains(place)) return {};
    return board.Find(place);
}

void TileCarrier::StartCarrying() {
    ReleaseBlockedPieces();
    for (const CarriedTile& carried : pushedTiles) {
        if (carried.tile) carried.tile->isBeingPushed = false;
    }
    pushedTiles.clear();
    hasHitBarrier = false;
    pushLag = 0;
}

void TileCarrier::EndCarrying() {
    // One still on its way to a cell is given back as it lands.
    for (const CarriedTile& carried : std::vector(pushedTiles)) {
        if (carried.tile && carried.tile->BoardPiece()) SetPushedTileToInitialState(*carried.tile);
    }
    ReleaseBlockedPieces();
}

void TileCarrier::ReleaseBlockedPieces() {
    for (const Ref<Match3BoardPiece>& cell : blockedPieces) {
        if (cell && !cell->HasTile()) cell->SetIsBlocked(false);
    }
    blocks.clear();
    blockedPieces.clear();
}
