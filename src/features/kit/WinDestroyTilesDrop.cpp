#include "features/kit/WinDestroyTilesDrop.h"

#include <numeric>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/extensions/ListExtensions.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "features/kit/CappedQueue.h"
#include "features/kit/DropTile.h"

REGISTER_TYPE(WinDestroyTilesDrop, FeatureGoal);

namespace {

constexpr std::array<std::string_view, 2> dropNames{"Carrot", "Coal"};

Ref<AbstractWinCondition> CreateWinDestroyTilesDrop(SceneObject& object, const LevelData& level, const Token& token) {
    const Ref<WinDestroyTilesDrop> goal = object.AddComponent<WinDestroyTilesDrop>();
    goal->maxNumberOfDropTilesOnBoard = token.Int(0);
    goal->minTurnsForSpawn = token.Int(1);
    goal->maxTurnsForSpawn = token.Int(2);
    // A fourth word, true, lets the pile's creatures eat the drops they reach.
    goal->objectiveWithFrimbles = token.Count() > 3 && token.Bool(3);
    for (const Token& drop : level.WinTokens(dropNames)) {
        goal->AddPair(TileSpawnType::DropTile, drop.Name() == dropNames[0] ? TileColorType::Red : TileColorType::Green,
                      drop.Int(0));
    }
    return goal;
}

void ValidateWinDestroyTilesDrop(const LevelData& level, const Token&) {
    for (const Token& drop : level.WinTokens(dropNames)) drop.Check(std::array{Argument::Integer}, {});
}

const GrammarEntry dropGoal{GoalRow{.rank = 1,
                                    .words = {"Drop("},
                                    .arguments = {Argument::Integer, Argument::Integer, Argument::Integer},
                                    .repeatedArguments = {Argument::Boolean},
                                    .create = CreateWinDestroyTilesDrop,
                                    .validate = ValidateWinDestroyTilesDrop}};

}  // namespace

AssetRef<Sprite> WinDestroyTilesDrop::GetThumbnail(int index) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_droptile_0{}", static_cast<int>(destroyTiles.at(index).type->TileColor())));
}

FeatureGoal::Labels WinDestroyTilesDrop::GetLabels() const {
    return {"tile_droptile_01", "WIN_OBJECTIVE_DROP_TILES", "LOSE_OBJECTIVE_DROP_TILES", "Drop"};
}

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
    nrOfMoves = spawnTurnIndex;
}

void WinDestroyTilesDrop::HandleOnNewMove() {
    if (++nrOfMoves < spawnTurnIndex ||
        !CappedQueue::HasRoom(TileSpawnType::DropTile, maxNumberOfDropTilesOnBoard, numberOfDropTilesAll)) {
        return;
    }

    ArrayExtensions::Shuffle(spawnOrder);
    for (const int index : spawnOrder) {
        const DestroyTilesPair& pair = destroyTiles[index];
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
