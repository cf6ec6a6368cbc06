/*
 * Pairs tile codes 10 to 13 with one special tile kind each, in file-local constants made for the
 * level grammar.
 */
#include "board/level_text/LevelGrammar.h"

namespace {

const GrammarEntry rowDestroyer{TileCodeRow{.code = 10, .kind = TileSpawnType::RowDestroyTile}};
const GrammarEntry columnDestroyer{TileCodeRow{.code = 11, .kind = TileSpawnType::ColumnDestroyTile}};
const GrammarEntry bomb{TileCodeRow{.code = 12, .kind = TileSpawnType::BombTile}};
const GrammarEntry colorBomb{TileCodeRow{.code = 13, .kind = TileSpawnType::ColorBombTile}};

}  // namespace
