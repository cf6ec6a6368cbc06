/*
 * Moves the tiles that a carrier pushes along its path and settles them on cells.
 * UpdatePushedTiles advances them by one step, centring those that can't go on.
 * StabilizePushedTileTask then gives a tile a cell, falling back to a free one behind it or
 * removing the tile, and slides it to the centre. The list of pushed tiles belongs to the carrier
 * and is edited in place by both.
 */
#include "features/kit/CarriedTilesMover.h"

#include <cmath>

#include "engine/Engine.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(CarriedTilesMover, Component);

namespace {

/// Closer than this, a tile is put on the cell's centre.
constexpr float snapDistance = 0.05f;

Vec2 Flat(Vec3 position) { return {position.x, position.y}; }

float FlatDistance(Vec3 from, Vec3 to) { return glm::length(Flat(to) - Flat(from)); }

// Keeps the tile's own depth; only x and y are snapped.
void PutOn(NormalTile& tile, const Match3BoardPiece& cell) {
    const Vec3 target = cell.LocalPosition();
    tile.SetLocalPosition({target.x, target.y, tile.LocalPosition().z});
}

float SignOf(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

}  // namespace

// Doesn't go through the tile's Destroy(), which a tile can survive. The cell is given up before
// the object goes, and callers mustn't use the tile afterwards.
void RemoveOutright(NormalTile& tile) {
    tile.isBeingPushed = false;
    tile.SetIsDestroying(true);
    tile.DisableTileLogic();
    tile.LeaveCell();
    tile.Object().Destroy();
}

void CarriedTilesMover::UpdatePushedTiles(float offset) {
    std::vector<CarriedTile>& tiles = carrier->PushedTiles();
    // Runs backwards so that erasing an entry doesn't shift those still to be checked.
    for (int index = static_cast<int>(tiles.size()) - 1; index >= 0; --index) {
        if (carrier->IsPushable(tiles[index].tile)) continue;
        if (tiles[index].tile) tiles[index].tile->isBeingPushed = false;
        tiles.erase(tiles.begin() + index);
    }
    const Vec3 direction = carrier->CarryDirection();
    for (int index = 0; index < std::ssize(tiles); ++index) {
        const Ref<NormalTile> tile = tiles[index].tile;
        if (!tile) continue;
        // Until its lag has passed, a tile only drifts sideways onto the path's line and doesn't
        // advance.
        if (Time::Now() < tiles[index].lag + carrier->PushLag()) {
            AlignTileOnTheCenterOfTheBoardPiece(*tile, offset, direction);
            continue;
        }
        const Ref<Match3BoardPiece> cell = TileCarrier::GetHoveredBoardPiece(*tile);
        if (!cell) {
            Log::Warning("{}", fmt::format(fmt::runtime(NoCellWhileMovingMessage()), tile->ToString()));
            continue;
        }
        const int distance = carrier->DistanceInPieces(cell);
        // At the last cell where a tile can land, the cell is blocked and whatever stands there is
        // hit, to make way for the landing.
        if (distance == TileCarrier::farthestLanding) {
            carrier->BlockPiece(cell);
            const Ref<NormalTile> standing = cell->Tile();
            if (standing && standing != tile && !standing->IsDestroying() && !standing->IsBrimora()) {
                standing->Destroy();
            }
        }
        const Ref<Match3BoardPiece> next = carrier->PieceAhead(distance + 1);
        if (next && carrier->IsLandableFor(next, index, true)) {
            // A held-back tile gets a step of 0, which stops its sideways drift as well.
            const float step = HoldsBack(index, offset) ? 0 : offset;
            tile->SetLocalPosition(tile->LocalPosition() + direction * step);
            AlignTileOnTheCenterOfTheBoardPiece(*tile, step, direction);
        } else {
            CenterPushedTileOnBoardPiece(offset, *cell, *tile);
        }
    }
}

void CarriedTilesMover::CenterPushedTileOnBoardPiece(float offset, const Match3BoardPiece& cell, NormalTile& tile) {
    const Vec3 target = cell.LocalPosition();
    const float distance = FlatDistance(tile.LocalPosition(), target);
    if (distance <= 0) return;
    const Vec3 direction = carrier->CarryDirection();
    // Capped at the remaining distance so that a large step can't overshoot.
    const float amount = std::min(offset, distance);
    // Negative when the tile is already past the centre: moving right at x 2.3 with the centre at
    // 2.0 and an offset of 0.1, it goes back to 2.2.
    const float sign = SignOf(glm::dot(Flat(direction), Flat(target) - Flat(tile.LocalPosition())));
    tile.SetLocalPosition(tile.LocalPosition() + direction * (sign * amount));
    AlignTileOnTheCenterOfTheBoardPiece(tile, amount, direction);
    if (FlatDistance(tile.LocalPosition(), target) < snapDistance) PutOn(tile, cell);
}

void CarriedTilesMover::AlignTileOnTheCenterOfTheBoardPiece(NormalTile& tile, float distanceToAdvance, Vec3 direction) {
    const Vec3 across = GetAlignMovingDirection(tile, direction);
    const Vec3 line = carrier->PathOrigin();
    // The gap is measured across the movement, which is taken to run along one axis. With the line
    // at y 3 and the tile at 2.75, an advance of 0.1 brings it to 2.85, and one of 0.5 stops at 3.
    const float gap =
        direction.x != 0 ? std::abs(line.y - tile.LocalPosition().y) : std::abs(line.x - tile.LocalPosition().x);
    tile.SetLocalPosition(tile.LocalPosition() + across * std::min(gap, distanceToAdvance));
}

Vec3 CarriedTilesMover::GetAlignMovingDirection(const NormalTile& tile, Vec3 direction) const {
    const Vec3 line = carrier->PathOrigin();
    if (direction.x != 0) return {0, SignOf(line.y - tile.LocalPosition().y), 0};
    return {SignOf(line.x - tile.LocalPosition().x), 0, 0};
}

// The cell is chosen and taken before the first wait; only the slide is spread over frames. The
// tile is passed as a Ref by value, so the routine has its own handle across them. A given step
// replaces FrameOffset() as the distance for each frame.
Routine CarriedTilesMover::StabilizePushedTileTask(Ref<NormalTile> tile, std::optional<float> step) {
    if (!tile) co_return;
    Ref<Match3BoardPiece> cell = TileCarrier::GetHoveredBoardPiece(*tile);
    if (!cell) {
        Log::Warning("{}", fmt::format(fmt::runtime(NoCellToLandMessage()), tile->ToString()));
    } else if (const Ref<NormalTile> host = cell->Tile(); host && host != tile) {
        if (carrier->IsBarrier(*host)) {
            Log::Warning("We can't land here. The new tile will be fully destroyed. Host is {0}, we are {1}",
                         cell->ToString(), tile->ToString());
            // True means that the tile has been dealt with, so it is just dropped from the carried
            // list and gets no cell.
            if (OnCannotLand(*tile, *cell)) {
                const int index = IndexOfCarried(carrier->PushedTiles(), *tile);
                if (index >= 0) carrier->PushedTiles().erase(carrier->PushedTiles().begin() + index);
                tile->isBeingPushed = false;
                co_return;
            }
            // Sends the tile to the search for a free cell behind it.
            cell = nullptr;
        } else if (!host->IsDestroying() && !host->IsBrimora()) {
            host->Destroy();
            // A tile that takes the hit and stays keeps its cell.
            if (host && host->IsOnItsCell() && !host->IsDestroying()) cell = nullptr;
        }
    }
    if (!cell) cell = FindFreeCellBehind(*tile);
    if (!cell) {
        const int index = IndexOfCarried(carrier->PushedTiles(), *tile);
        if (index >= 0) carrier->PushedTiles().erase(carrier->PushedTiles().begin() + index);
        RemoveOutright(*tile);
        co_return;
    }
    cell->SetTile(tile);
    // The slide below runs only while the tile names this cell as its own, so it would end at once
    // without this.
    tile->SetBoardPiece(cell);
    if (IsOfKind(tile, TileSpawnType::TrollTile)) cell->SetIsBlocked(true);
    OnLanded(*tile);

    const Vec3 direction = carrier->CarryDirection();
    // Checked again after each frame, as the tile may have been destroyed or moved to another cell
    // meanwhile.
    while (tile && tile->BoardPiece() == cell) {
        const float distance = FlatDistance(tile->LocalPosition(), cell->LocalPosition());
        if (distance <= 0) break;
        const float amount = std::min(step.value_or(FrameOffset()), distance);
        const float sign = SignOf(glm::dot(Flat(direction), Flat(cell->LocalPosition()) - Flat(tile->LocalPosition())));
        tile->SetLocalPosition(tile->LocalPosition() + direction * (sign * amount));
        AlignTileOnTheCenterOfTheBoardPiece(*tile, amount, direction);
        if (FlatDistance(tile->LocalPosition(), cell->LocalPosition()) < snapDistance) PutOn(*tile, *cell);
        co_await NextFrame{};
    }
}

Ref<Match3BoardPiece> CarriedTilesMover::FindFreeCellBehind(const NormalTile& tile) const {
    const Ref<Match3BoardPiece> under = TileCarrier::GetHoveredBoardPiece(tile);
    const int from = under ? carrier->DistanceInPieces(under) : TileCarrier::farthestLanding + 1;
    // Searches back towards the carrier, nearest first: over the cell at distance 4 it tries 3, 2
    // and 1. With no cell underneath, or one beyond the farthest landing, it starts at the
    // farthest landing itself. From distance 1 or less there is nothing to try and the result is
    // null.
    for (int steps = std::min(from, TileCarrier::farthestLanding + 1) - 1; steps >= 1; --steps) {
        const Ref<Match3BoardPiece> cell = carrier->PieceAhead(steps);
        if (cell && !cell->IsEmpty() && !cell->IsBorderPiece() && !cell->HasTile()) return cell;
    }
    return {};
}

// Handles the two kinds with an ending of their own and answers whether it did. A rose stops
// spreading and has its hit points set to the maximum, but isn't removed here; a troll goes to 0
// and is removed at once, so the caller mustn't touch it after that.
bool CarriedTilesMover::SpendUnlandable(NormalTile& tile) {
    if (const auto rose = AnswersOf<HitPoints>(&tile, TileSpawnType::RoseTile)) {
        dynamic_cast<SpreadingTile&>(tile).StopSpreading();
        rose->SetHP(rose->MaxHP());
        return true;
    }
    if (const auto troll = AnswersOf<HitPoints>(&tile, TileSpawnType::TrollTile)) {
        troll->SetHP(0);
        RemoveOutright(tile);
        return true;
    }
    return false;
}
