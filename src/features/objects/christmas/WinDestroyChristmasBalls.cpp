/*
 * Counts destroyed glass balls towards one pair of template and number, and prepares the shared
 * burst effect on waking. The creator adds the pair from the level text; OnTileDestroyed raises
 * its count and then has the win checked. The pair must exist before the first tile is destroyed,
 * because it is read with front().
 */
#include "features/objects/christmas/WinDestroyChristmasBalls.h"

#include "board/level_text/LevelGrammar.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"
#include "features/objects/christmas/ChristmasBallTile.h"

REGISTER_TYPE(WinDestroyChristmasBalls, FeatureGoal);

namespace {

constexpr std::string_view breakTemplate = "EffectChristmasBallBreak";

Ref<AbstractWinCondition> CreateWinDestroyChristmasBalls(SceneObject& object, const LevelData& /*level*/,
                                                         const Token& token) {
    const Ref<WinDestroyChristmasBalls> goal = object.AddComponent<WinDestroyChristmasBalls>();
    // Blue picks the pair's template, from which the thumbnail comes; the counting below looks at
    // the type alone, so balls of other colours count too.
    goal->AddPair(TileSpawnType::ChristmasBallTile, TileColorType::Blue, token.Int(0));
    return goal;
}

const GrammarEntry ballGoal{GoalRow{
    .rank = 7, .words = {"Ornaments("}, .arguments = {Argument::Integer}, .create = CreateWinDestroyChristmasBalls}};

}  // namespace

void WinDestroyChristmasBalls::Describe(TypeBuilder<WinDestroyChristmasBalls>& type) {
    type.Field("effectBreakTemplate", &WinDestroyChristmasBalls::effectBreakTemplate);
}

void WinDestroyChristmasBalls::OnWake() {
    FeatureGoal::OnWake();
    // A template that is already set wins over the one from the asset bundle. If neither gives
    // one, or no instance comes back, the method stops and the instance references stay empty.
    if (!effectBreakTemplate)
        effectBreakTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(breakTemplate);
    if (!effectBreakTemplate) return;
    effectBreakInstance = ParticleSystemManager::Instance()->CacheParticleSystem(effectBreakTemplate);
    if (!effectBreakInstance) return;
    effectSmallBreakInstance = effectBreakInstance->FindChild(smallBreakString);
    effectExplodeInstance = effectBreakInstance->FindChild(explodeString);
}

void WinDestroyChristmasBalls::OnTileDestroyed(NormalTile& tile) {
    DestroyTilesPair& pair = destroyTiles.front();
    // The count stops at the number: with a goal of 3, a fourth ball leaves it at 3 and raises no
    // status change. CheckWin still runs, as it does for tiles of other kinds.
    if (typeid(tile) == typeid(ChristmasBallTile) && pair.current < pair.number) {
        ++pair.current;
        RaiseOnStatusChanged(tile.WorldPosition(), nullptr, 0);
    }
    CheckWin();
}

AssetRef<Sprite> WinDestroyChristmasBalls::GetThumbnail(int index) const {
    return destroyTiles.at(index).type->Thumbnail();
}

FeatureGoal::Labels WinDestroyChristmasBalls::GetLabels() const {
    return {.thumbnail = "tile_ornament_blue",
            .objectiveKey = "WIN_OBJECTIVE_ORNAMENTS",
            .loseReasonKey = "LOSE_OBJECTIVE_ORNAMENTS",
            .levelType = "ChristmasGlobes"};
}
