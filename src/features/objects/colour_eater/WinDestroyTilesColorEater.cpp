/*
 * Counts destroyed colour eaters towards a level goal, with one colour and target number for each
 * pair of arguments. The "Ghost(" row of the level grammar adds the component and fills in its
 * pairs. From wake to destroy it listens to the static eater events, and each destroyed eater goes
 * through OnTileDestroyed, which chooses a pair, raises its count, reports the change and then
 * checks for a win.
 */
#include "features/objects/colour_eater/WinDestroyTilesColorEater.h"

#include "board/level_text/LevelGrammar.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "features/objects/colour_eater/ColorEaterTile.h"

REGISTER_TYPE(WinDestroyTilesColorEater, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesColorEater(SceneObject& object, const LevelData& /*level*/,
                                                          const Token& token) {
    const Ref<WinDestroyTilesColorEater> goal = object.AddComponent<WinDestroyTilesColorEater>();
    // Colour and number are read in twos, and a last colour without a number is dropped: with five
    // arguments the loop runs for 0 and 2 and stops at 4.
    for (int index = 0; index + 1 < token.Count(); index += 2) {
        goal->AddPair(TileSpawnType::ColorEaterTile, token.Color(index), token.Int(index + 1));
    }
    return goal;
}

const GrammarEntry eaterGoal{GoalRow{.rank = 3,
                                     .words = {"Ghost("},
                                     .repeatedArguments = {Argument::Color, Argument::Integer},
                                     .create = CreateWinDestroyTilesColorEater}};

}  // namespace

void WinDestroyTilesColorEater::OnWake() {
    FeatureGoal::OnWake();
    // The events are static and outlive the goal, so each Subscribe here needs its Unsubscribe in
    // OnDestroy.
    ColorEaterTile::OnColorEaterSpawned.Subscribe(this, &WinDestroyTilesColorEater::HandleOnColorEaterSpawned);
    ColorEaterTile::OnColorEaterDestroyed.Subscribe(this, &WinDestroyTilesColorEater::HandleOnColorEaterDestroyed);
}

void WinDestroyTilesColorEater::OnDestroy() {
    ColorEaterTile::OnColorEaterSpawned.Unsubscribe(this, &WinDestroyTilesColorEater::HandleOnColorEaterSpawned);
    ColorEaterTile::OnColorEaterDestroyed.Unsubscribe(this, &WinDestroyTilesColorEater::HandleOnColorEaterDestroyed);
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesColorEater::HandleOnColorEaterDestroyed(ColorEaterTile& eater) { OnTileDestroyed(eater); }

void WinDestroyTilesColorEater::OnTileDestroyed(NormalTile& tile) {
    const auto isEaterPair = [&](const DestroyTilesPair& pair) { return tile.Class().IsA(pair.type->Class()); };
    auto pair = std::ranges::find_if(destroyTiles, [&](const DestroyTilesPair& candidate) {
        return isEaterPair(candidate) && candidate.type->TileColor() == tile.TileColor();
    });
    // An eater whose colour has no pair falls to the first eater pair, so the order of the pairs
    // matters: with red and blue listed, a green eater counts for red.
    if (pair == destroyTiles.end()) pair = std::ranges::find_if(destroyTiles, isEaterPair);
    if (pair == destroyTiles.end()) return;
    ++pair->current;
    // The count is already raised, so listeners see the new value. The last argument is the pair's
    // place in destroyTiles, the numbering GetThumbnail uses too.
    RaiseOnStatusChanged(tile.WorldPosition(), tile.BoardPiece(), static_cast<int>(pair - destroyTiles.begin()));
    CheckWin();
}

AssetRef<Sprite> WinDestroyTilesColorEater::GetThumbnail(int index) const {
    // Each pair counts its own colour, so each slot shows it.
    if (const AssetRef<Sprite> own = destroyTiles.at(index).type->Thumbnail()) return own;
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>("tile_jelly_generic");
}

AssetRef<Sprite> WinDestroyTilesColorEater::GetObjectiveTrailThumbnail(int layerIndex) const {
    // The 0 is part of the name, not padding: layer 3 gives "tile_jelly_03".
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(fmt::format("tile_jelly_0{}", layerIndex));
}

FeatureGoal::Labels WinDestroyTilesColorEater::GetLabels() const {
    return {.thumbnail = "tile_jelly_generic",
            .objectiveKey = "WIN_OBJECTIVE_COLOR_EATER_TILES",
            .loseReasonKey = "LOSE_OBJECTIVE_COLOR_EATER_TILES",
            .levelType = "Ghost"};
}
