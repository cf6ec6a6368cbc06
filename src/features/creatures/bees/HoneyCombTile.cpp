/*
 * Lets a level text put a honeycomb on a chosen cell, and raises an event when the comb is hit.
 * CheckHoneyComb refuses a cell that is unfit or is given two tiles, and PlaceHoneyComb spawns the
 * tile as part of the board's setup.
 */
#include "features/creatures/bees/HoneyCombTile.h"

#include <fmt/format.h>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(HoneyCombTile, BlockerTile);
REGISTER_TYPE(HoneyCombRenderer, Component);

namespace {

const SoundRow combHit{HoneyCombTile::OnHoneyCombHit, "honeycomb_hit_sfx"};

constexpr std::string_view honeyCombWord = "HoneyComb";

// The honeycomb is no kind that a spawn rule can name, so it is made on its cell here rather than by the first spawn.
void PlaceHoneyComb(BoardBuild& build, const Token& token) {
    const BoardCoord place = token.Cell(0);
    // Emptied before the spawn so that the first filling of the board has no entry left with which
    // to put another tile on this cell.
    build.renderer.Board().At(place).initialTileSpawnRule.ruleEntries.clear();
    build.renderer.SpawnSpecificTileAt(place, TileType::Of<HoneyCombTile>(), TileColorType::None,
                                       TileEntry::BoardSetup);
}

void CheckHoneyComb(const LevelData& level, const Token& token) {
    const BoardCoord place = token.Cell(0);
    LevelGrammar::CheckTilePlace(level, place);
    const auto isPlacedHere = [&](const Token& special) {
        // A cell takes up two arguments, so shorter tokens are dropped before Cell(0) is read.
        return (special.Name() == "Tile" || special.Name() == honeyCombWord) && special.Count() >= 2 &&
               special.Cell(0) == place;
    };
    // The token being checked is itself in the list and counts as one, hence the limit of 1. A
    // HoneyComb and a Tile on the same cell make 2 and are refused, as are two HoneyCombs.
    if (std::ranges::count_if(level.SpecialObjects(), isPlacedHere) > 1) {
        throw LevelFormatError(fmt::format("the cell {} is given two tiles", place.Label()));
    }
}

const GrammarEntry honeyCombRow{ControllerRow{.name = std::string(honeyCombWord),
                                              .arguments = {Argument::Integer, Argument::Integer},
                                              .create = PlaceHoneyComb,
                                              .validate = CheckHoneyComb}};

}  // namespace

bool HoneyCombTile::PreDestroy() {
    // Raised on every call, which is what plays the hit sound; the answer is false whatever the
    // tile's state.
    OnHoneyCombHit.Raise(*this);
    return false;
}
