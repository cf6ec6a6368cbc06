// The frost's goal word and the sound of a layer melting; the layered cell itself is the board's.

#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "features/kit/WinDestroyTilesFrost.h"

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesFrost(SceneObject& object, const LevelData& /*level*/,
                                                     const Token& /*token*/) {
    return object.AddComponent<WinDestroyTilesFrost>();
}

void PlayLayerSound(LayeredBoardPiece& cell) {
    if (typeid(cell) == typeid(LayeredBoardPiece)) Sound::Post(GameConstants::SonvardEvents::Blocker4Sfx);
}

const GrammarEntry frostGoal{
    GoalRow{.rank = 12, .words = {"Frost("}, .match = GoalRow::Match::Contains, .create = CreateWinDestroyTilesFrost}};
const SoundRow layerLost{LayeredBoardPiece::OnNumLayersDecreased, PlayLayerSound};

}  // namespace
