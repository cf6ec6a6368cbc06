// The drops' tile code, goal words and sound; the drop itself and its exits are the kit's, for the families built on
// them.

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "features/kit/DropTile.h"
#include "features/kit/WinDestroyTilesDrop.h"

namespace {

const GrammarEntry dropCode{TileCodeRow{.code = 9, .kind = TileSpawnType::DropTile}};

const SoundRow exitSound{
    DropTile::OnDropTileDropped, [](DropTile& tile) {
        const TileSpawnType kind = tile.Class().Kind();
        // An eaten drop has not left through an exit, and life drops raise their own OnLifeDropped
        // sound, so these post nothing here; candy is left out too.
        if (tile.WasEaten() || kind == TileSpawnType::CandyTile || kind == TileSpawnType::DropTileLife) return;
        Sound::Post(GameConstants::SonvardEvents::Blocker1DropSfx);
    }};

constexpr std::array<std::string_view, 2> dropNames{"Carrot", "Coal"};

Ref<AbstractWinCondition> CreateWinDestroyTilesDrop(SceneObject& object, const LevelData& level, const Token& token) {
    const Ref<WinDestroyTilesDrop> goal = object.AddComponent<WinDestroyTilesDrop>();
    // The words 2, 3, 5 and true give at most 2 drops on the board, a spawn gap of 3 to 5 turns,
    // and eating switched on.
    goal->maxNumberOfDropTilesOnBoard = token.Int(0);
    goal->minTurnsForSpawn = token.Int(1);
    goal->maxTurnsForSpawn = token.Int(2);
    // A fourth word, true, lets the pile's creatures eat the drops they reach.
    goal->objectiveWithFrimbles = token.Count() > 3 && token.Bool(3);
    // The amounts come from separate goal words of the level, not from the Drop word itself.
    // Carrot with 4 adds a red pair of 4, and Coal with 2 adds a green pair of 2.
    for (const Token& drop : level.WinTokens(dropNames)) {
        goal->AddPair(TileSpawnType::DropTile, drop.Name() == dropNames[0] ? TileColorType::Red : TileColorType::Green,
                      drop.Int(0));
    }
    return goal;
}

// The creator reads Int(0) from the carrot and coal words, which have no grammar row here to check
// them, so their integer is checked with this goal.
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
