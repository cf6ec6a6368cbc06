// The items of "specials" that put on the board what its grids have no number for: a tile of any kind on a cell, a
// cell of any template, and a kind that spawners may let in when something queues it.

#include <fmt/format.h>

#include "board/grid/Match3BoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "board/tiles/TilesDictionary.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

namespace {

// Written in place of a colour. EntryOf compares it without regard to case or surrounding spaces.
constexpr std::string_view randomColor = "Random";

// Reads a kind of tile by its name. EmptyTile is a valid name of the enum but no tile to place,
// and a kind without a tile type is refused with the same message.
TileSpawnType KindOf(const Token& token, int index) {
    const TileSpawnType kind = token.Enum<TileSpawnType>(index);
    if (kind == TileSpawnType::EmptyTile || !TileType(kind)) {
        throw LevelFormatError(fmt::format("unknown kind of tile: {}", token.Text(index)));
    }
    return kind;
}

// Reads a kind and the colour that follows it, so `kindIndex + 1` must be an argument too.
// "Random" has to be tested before the colour is read, because it is not the name of one; the
// entry is then made from the kind alone.
RuleEntry EntryOf(const Token& token, int kindIndex) {
    const TileSpawnType kind = KindOf(token, kindIndex);
    if (Strings::ToLower(Strings::Trim(token.Text(kindIndex + 1))) == Strings::ToLower(randomColor))
        return RuleEntry(kind);
    return {kind, token.Color(kindIndex + 1)};
}

// Makes sure that a template exists for the entry. With a random colour each colour needs one,
// since any of them may come up.
void CheckEntry(const Token& token, int kindIndex) {
    const RuleEntry entry = EntryOf(token, kindIndex);
    const std::vector<TileColorType> colors =
        entry.randomColor ? std::vector(allTileColors.begin(), allTileColors.end()) : std::vector{entry.spawnColor};
    for (const TileColorType color : colors) {
        if (!TilesDictionary::CanMake(entry.RuleTileType(), color)) {
            throw LevelFormatError(
                fmt::format("there is no template for a {} of colour {}", EnumName(entry.spawnType), EnumName(color)));
        }
    }
}

void CheckOnBoard(const LevelData& level, BoardCoord place) {
    // Has to come first, so that the test for a hole is only made for a cell on the board.
    if (!place.IsValid(level.NumColumns(), level.NumRows())) {
        throw LevelFormatError(fmt::format("the cell {} is off the board", place.Label()));
    }
    if (level.IsEmptyBoardPiece(place)) throw LevelFormatError(fmt::format("the cell {} is a hole", place.Label()));
}

void CheckTile(const LevelData& level, const Token& token) {
    // Arguments 0 and 1 are the cell, 2 is the kind and 3 the colour; PlaceTile reads them the
    // same way.
    LevelGrammar::CheckTilePlace(level, token.Cell(0));
    CheckEntry(token, 2);
}

void PlaceTile(BoardBuild& build, const Token& token) {
    // Replaces the whole list of entries, so this tile is the cell's only choice at the start,
    // whatever the layout gave it.
    build.renderer.Board().At(token.Cell(0)).initialTileSpawnRule.ruleEntries = {EntryOf(token, 2)};
}

// Checks that the named template is a loaded object with a Match3BoardPiece, and that the cell is
// free to take it.
void CheckCell(const LevelData& level, const Token& token) {
    CheckOnBoard(level, token.Cell(0));
    const std::string& name = token.Text(2);
    const Ref<SceneObject> cell = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(name);
    if (!cell || !cell->GetComponent<Match3BoardPiece>()) {
        throw LevelFormatError(fmt::format("there is no cell template {}", name));
    }
    // A kind of cell in the layout brings a template of its own, and one cell cannot have two. All
    // values the cell may take are tested, so an alternative in a choice is enough to refuse.
    for (const LayoutValue value : level.PossibleValues(token.Cell(0))) {
        if (const CellKindRow* kind = LevelGrammar::FindCellKind(value.PieceKind())) {
            throw LevelFormatError(
                fmt::format("the layout makes the cell {} a {}", token.Cell(0).Label(), kind->templateName));
        }
    }
}

// Gives the template's name for the token's own cell and an empty text for the others.
std::string CellTemplateAt(const Token& token, BoardCoord place) {
    return token.Cell(0) == place ? token.Text(2) : std::string();
}

void CheckSpawnable(const LevelData& level, const Token& token) {
    CheckEntry(token, 0);
    const std::vector<BoardCoord> cells = level.Positions();
    // One cell with a spawner is enough; "0" marks a cell without one.
    if (std::ranges::none_of(cells, [&](BoardCoord cell) { return level.GetTileSpawner(cell) != "0"; })) {
        throw LevelFormatError("the level has no spawner to let it in");
    }
}

// Adds the entry to the eligible list of each cell that has a spawner, keeping what is already
// there. The spawners must be on their cells before this runs, as it looks for their component.
void AddSpawnable(BoardBuild& build, const Token& token) {
    const RuleEntry entry = EntryOf(token, 0);
    for (const BoardCoord position : build.level.Positions()) {
        Match3BoardPiece& cell = build.renderer.Board().At(position);
        if (cell.GetComponent<TileSpawnerBehavior>()) cell.eligibleSpawnList.push_back(entry);
    }
}

// A bad or missing name gives an empty list instead of an error, so the tiles of a token can be
// asked for before it is checked. CheckEntry is what reports the bad name.
std::vector<TileSpawnType> KindNamedAt(const Token& token, int index) {
    try {
        return {KindOf(token, index)};
    } catch (const LevelFormatError&) {
        return {};
    }
}

// The colour is declared as Text and not as Color, which would leave no room for "Random"; EntryOf
// reads it instead.
const GrammarEntry tileRow{
    ControllerRow{.name = "Tile",
                  .arguments = {Argument::Integer, Argument::Integer, Argument::Text, Argument::Text},
                  .create = PlaceTile,
                  .validate = CheckTile,
                  .tilesNamed = [](const Token& token) { return KindNamedAt(token, 2); }}};

// Has no `create`: the item takes effect through `cellTemplateAt`, which names the template for
// its cell.
const GrammarEntry cellRow{ControllerRow{.name = "Cell",
                                         .arguments = {Argument::Integer, Argument::Integer, Argument::Text},
                                         .validate = CheckCell,
                                         .cellTemplateAt = CellTemplateAt}};

const GrammarEntry spawnableRow{ControllerRow{.name = "Spawnable",
                                              .arguments = {Argument::Text, Argument::Text},
                                              .create = AddSpawnable,
                                              .validate = CheckSpawnable,
                                              .tilesNamed = [](const Token& token) { return KindNamedAt(token, 0); }}};

}  // namespace

// Refuses a place off the board, in a hole, or already used by a tile of the layout. The cell's
// own values are searched for a code with a set-up step, then the cells to its left for a wide
// tile that reaches it.
void LevelGrammar::CheckTilePlace(const LevelData& level, BoardCoord place) {
    CheckOnBoard(level, place);
    for (const LayoutValue value : level.PossibleValues(place)) {
        const TileCodeRow* code = FindTileCode(value.TileCode());
        if (code && code->setUp) {
            throw LevelFormatError(fmt::format("the cell {} already has a {}", place.Label(), EnumName(code->kind)));
        }
    }
    // A tile of the layout that stands on several cells takes those to its right as well.
    for (int offset = 1; offset <= place.col; ++offset) {
        const BoardCoord left{place.row, place.col - offset};
        for (const LayoutValue value : level.PossibleValues(left)) {
            const TileCodeRow* code = FindTileCode(value.TileCode());
            // A tile of width 2 in column 3 also covers column 4: for a place in column 4 the
            // offset is 1, and 2 > 1 refuses it. From column 2 the offset is 2, and the same tile
            // does not reach.
            if (code && code->width > offset) {
                throw LevelFormatError(fmt::format("the cell {} is taken by the {} at {}", place.Label(),
                                                   EnumName(code->kind), left.Label()));
            }
        }
    }
}
