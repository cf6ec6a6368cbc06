/*
 * Counts collected drop tiles by colour slot and queues new ones after a random number of steps.
 * DropTile's events keep the tally of drops on the board, while the lose condition's OnNewMove and
 * each drop credited to a slot advance the step counter. Once the counter reaches spawnTurnIndex,
 * HandleOnNewMove looks in random order for a slot that still needs drops and queues one of its
 * colour.
 */
#include "features/kit/WinDestroyTilesDrop.h"

#include <numeric>

#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/extensions/ListExtensions.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "features/kit/CappedQueue.h"
#include "features/kit/DropTile.h"

REGISTER_TYPE(WinDestroyTilesDrop, FeatureGoal);

AssetRef<Sprite> WinDestroyTilesDrop::GetThumbnail(int index) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_droptile_0{}", static_cast<int>(destroyTiles.at(index).type->TileColor())));
}

FeatureGoal::Labels WinDestroyTilesDrop::GetLabels() const {
    return {"tile_droptile_01", "WIN_OBJECTIVE_DROP_TILES", "LOSE_OBJECTIVE_DROP_TILES", "Drop"};
}

// spawnOrder takes its length from destroyTiles here, so the slots must be in place by now: one
// added later would never be picked for a spawn. With the default range the draw gives 2, 3 or 4
// steps.
void WinDestroyTilesDrop::OnWake() {
    FeatureGoal::OnWake();
    spawnTurnIndex = Random::Range(minTurnsForSpawn, maxTurnsForSpawn);
    spawnOrder.resize(destroyTiles.size());
    std::iota(spawnOrder.begin(), spawnOrder.end(), 0);
    DropTile::OnDropTileInit.Subscribe(this, &WinDestroyTilesDrop::ActionOnDropCreate);
    DropTile::OnDropTileDropped.Subscribe(this, &WinDestroyTilesDrop::ActionOnDropTileDropped);
}

void WinDestroyTilesDrop::OnStart() {
    FeatureGoal::OnStart();
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &WinDestroyTilesDrop::HandleOnNewMove);
}

// Only the first slot of the tile's colour is credited. Its count goes up before HandleOnNewMove,
// which reads it to see whether the slot needs another drop. CheckWin runs for tiles of other
// kinds too.
void WinDestroyTilesDrop::OnTileDestroyed(NormalTile& tile) {
    for (int index = 0; index < NumSlots() && tile.Class().IsA(TileSpawnType::DropTile); ++index) {
        if (destroyTiles[index].type->TileColor() != tile.TileColor()) continue;
        ++destroyTiles[index].current;
        HandleOnNewMove();
        RaiseOnStatusChanged(tile.WorldPosition(), index);
        break;
    }
    CheckWin();
}

void WinDestroyTilesDrop::OnTileGameObjDestroyed(NormalTile& tile) {
    if (tile.Class() == TileSpawnType::DropTile) ActionOnDropTileDropped(tile);
}

void WinDestroyTilesDrop::ActionOnDropCreate(NormalTile& tile) {
    ++numberOfDropTilesOnBoard[tile.TileColor()];
    ++numberOfDropTilesAll;
}

void WinDestroyTilesDrop::ActionOnDropTileDropped(NormalTile& tile) {
    --numberOfDropTilesOnBoard[tile.TileColor()];
    if (--numberOfDropTilesAll > 0) return;
    // A board without a drop gets the next at once.
    numberOfDropTilesAll = 0;
    // HandleOnNewMove adds one before it compares, so its next call is past the wait whatever
    // number was drawn.
    nrOfMoves = spawnTurnIndex;
}

// The counter returns to 0 only when a drop is queued. If there is no room, or no slot needs one,
// it stays past the wait and each later step tries again.
void WinDestroyTilesDrop::HandleOnNewMove() {
    if (++nrOfMoves < spawnTurnIndex ||
        !CappedQueue::HasRoom(TileSpawnType::DropTile, maxNumberOfDropTilesOnBoard, numberOfDropTilesAll)) {
        return;
    }

    ArrayExtensions::Shuffle(spawnOrder);
    for (const int index : spawnOrder) {
        const DestroyTilesPair& pair = destroyTiles[index];
        // Drops on the board count as if already collected. For a number of 10 with 7 collected, 2
        // on the board make 9 and allow one more; 3 make 10 and the slot is skipped.
        if (numberOfDropTilesOnBoard[pair.type->TileColor()] + pair.current >= pair.number) continue;
        AddToImmediateSpawnList(pair.type->TileColor());
        nrOfMoves = 0;
        spawnTurnIndex = Random::Range(minTurnsForSpawn, maxTurnsForSpawn);
        return;
    }
}

void WinDestroyTilesDrop::AddToImmediateSpawnList(TileColorType dropTileColor) {
    constexpr float dropMinDelayForceSpawnRules = 0.3f;
    RuleEntry entry(TileSpawnType::DropTile, dropTileColor);
    entry.minDelayForceSpawnRules = dropMinDelayForceSpawnRules;
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(entry);
}
