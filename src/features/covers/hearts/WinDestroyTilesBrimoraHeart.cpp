/*
 * Lets a level ask for freed hearts: the grammar row turns the word and its one integer into a
 * goal on the BrimoraHeartTile kind, and the labels name the texts and picture that go with it.
 */
#include "features/covers/hearts/WinDestroyTilesBrimoraHeart.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyTilesBrimoraHeart, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesBrimoraHeart(SceneObject& object, const LevelData& /*level*/,
                                                            const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesBrimoraHeart>(object, TileSpawnType::BrimoraHeartTile, token.Int(0));
}

const GrammarEntry heartGoal{GoalRow{.rank = 20,
                                     .words = {"BrimoraHeart("},
                                     .arguments = {Argument::Integer},
                                     .create = CreateWinDestroyTilesBrimoraHeart}};

}  // namespace

FeatureGoal::Labels WinDestroyTilesBrimoraHeart::GetLabels() const {
    // The ending 0 picks the heart's look with no snow layers left, as in the material names built
    // from the heart's resourcePath.
    return {.thumbnail = "tile_brimoraheart0",
            .objectiveKey = "WIN_OBJECTIVE_BRIMORA_HEART",
            .loseReasonKey = "LOSE_OBJECTIVE_BRIMORA_HEART",
            .levelType = "BrimoraHeart"};
}
