/*
 * Counts the pine cones caught in baskets towards a level goal. The grammar row builds the goal
 * from its word and one count. From then on the cones' collected event moves it forward, since the
 * handler for destroyed tiles is overridden to do nothing.
 */
#include "features/creatures/baskets/WinDestroyPIneConesTile.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/creatures/baskets/PineConeTile.h"

REGISTER_TYPE(WinDestroyPIneConesTile, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyPIneConesTile(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& token) {
    return FeatureGoal::AddTo<WinDestroyPIneConesTile>(object, TileSpawnType::PineConeTile, token.Int(0));
}

const GrammarEntry conesGoal{GoalRow{
    .rank = 46, .words = {"PineCones("}, .arguments = {Argument::Count}, .create = CreateWinDestroyPIneConesTile}};

}  // namespace

void WinDestroyPIneConesTile::OnWake() {
    FeatureGoal::OnWake();
    PineConeTile::OnPineConeTileCollected.Subscribe(this, &WinDestroyPIneConesTile::HandleOnPineConeTileCollected);
}

void WinDestroyPIneConesTile::OnDestroy() {
    // The event is static and outlives this goal, so a handler left behind would be called on a
    // destroyed object at the next catch. It is removed before the base class is torn down, in the
    // reverse of OnWake's order.
    PineConeTile::OnPineConeTileCollected.Unsubscribe(this, &WinDestroyPIneConesTile::HandleOnPineConeTileCollected);
    FeatureGoal::OnDestroy();
}

void WinDestroyPIneConesTile::HandleOnPineConeTileCollected(PineConeTile& cone) { UpdateTileDestroyPairs(cone); }

FeatureGoal::Labels WinDestroyPIneConesTile::GetLabels() const {
    return {.thumbnail = "tile_pinecone",
            .objectiveKey = "WIN_OBJECTIVE_PINE_CONES",
            .loseReasonKey = "LOSE_OBJECTIVE_PINE_CONES",
            .levelType = "BasketAndPineCones"};
}
