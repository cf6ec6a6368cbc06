/*
 * Keeps the number of snow layers still to be cleared. On waking, the goal takes a provisional
 * total from the level's text, so that there is a number before any tile reports. The first tile
 * to report replaces that total with its own layers, and later tiles add theirs. The thickest snow
 * met so far chooses the goal's picture.
 */
#include "features/covers/snow/WinDestroyTilesSnow.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "features/covers/snow/SnowTile.h"

REGISTER_TYPE(WinDestroyTilesSnow, FeatureGoal);

namespace {

constexpr int snowThickestPicture = 5;

Ref<AbstractWinCondition> CreateWinDestroyTilesSnow(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& /*token*/) {
    return FeatureGoal::AddTo<WinDestroyTilesSnow>(object, TileSpawnType::SnowTile, 0);
}

const GrammarEntry snowGoal{GoalRow{.rank = 15, .words = {"Shield"}, .create = CreateWinDestroyTilesSnow}};

}  // namespace

void WinDestroyTilesSnow::OnWake() {
    FeatureGoal::OnWake();
    const auto layers = Match3BoardGameLogic::Instance()->Level().CountNumberOfCellsOfType(SnowTile::LayersOf);
    initialSnowBoardPiecesCount = layers.total;
    highestNumLayer = layers.maxLayers;
    destroyTiles.front().number = layers.total;

    SnowTile::OnSnowTileInit.Subscribe(this, &WinDestroyTilesSnow::ActionOnSnowTileInit);
    CountOn(SnowTile::OnSnowWinDestroyCondition);
}

void WinDestroyTilesSnow::ActionOnSnowTileInit(SnowTile& tile) {
    // The exchange yields the text's total once and 0 from then on. With 12 in the text, a first
    // tile of 3 layers gives 12 + 3 - 12 = 3, and a second of 2 gives 3 + 2 - 0 = 5.
    destroyTiles.front().number += tile.NumLayers() - std::exchange(initialSnowBoardPiecesCount, 0);
    highestNumLayer = std::max(highestNumLayer, tile.NumLayers());
    RaiseOnStatusChanged(tile.WorldPosition(), tile.BoardPiece());
}

FeatureGoal::Labels WinDestroyTilesSnow::GetLabels() const {
    return {.thumbnail = fmt::format("tile_snowcube{}", highestNumLayer),
            .objectiveKey = "WIN_OBJECTIVE_SNOW",
            .loseReasonKey = "LOSE_OBJECTIVE_SNOW",
            .levelType = "Snow"};
}

AssetRef<Sprite> WinDestroyTilesSnow::GetObjectiveTrailThumbnail(int layerIndex) const {
    // Pictures are numbered from 1 and end at 5: index 0 asks for tile_snowcube1_goal, index 4 and
    // anything above for tile_snowcube5_goal.
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_snowcube{}_goal", std::min(layerIndex + 1, snowThickestPicture)));
}

std::optional<int> WinDestroyTilesSnow::TrailIndexOf(const NormalTile& tile) const {
    const auto* snow = dynamic_cast<const SnowTile*>(&tile);
    return snow ? std::optional(snow->NumLayers()) : std::nullopt;
}
