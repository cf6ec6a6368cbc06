/*
 * Registers the candy tile with the engine and ties it to tile code 22.
 */
#include "features/objects/bucket/CandyTile.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(CandyTile, DropTile);

namespace {

const GrammarEntry candyCode{TileCodeRow{.code = 22, .kind = TileSpawnType::CandyTile}};

}  // namespace
