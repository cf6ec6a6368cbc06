#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_text/LayoutValue.h"
#include "board/level_text/Token.h"

class AbstractLoseCondition;
class AbstractWinCondition;
class LevelData;
class Match3BoardPiece;
class Match3BoardRenderer;
class NormalTile;
class SceneObject;

/// The largest board on which a feature makes sense, holes included, as the kit's `BoardArea` measures it.
struct BoardBounds {
    int columns = 11;
    int rows = 9;

    bool Holds(int width, int height) const { return width <= columns && height <= rows; }
};

/// The board in the making, as the rows below see it once every cell stands.
struct BoardBuild {
    const LevelData& level;
    Match3BoardRenderer& renderer;
    /// Row by row.
    std::vector<LayoutCell> cells;
};

/// Gives a tile code, or a range of them, its kind of tile.
struct TileCodeRow {
    int code = 0;
    int lastCode = code;
    TileSpawnType kind = TileSpawnType::NormalTile;
    /// Without a colour code the tile has no colour, where others draw one.
    bool isColorless = false;
    /// Holds the kind's templates, and is loaded with every level that names the code.
    std::string bundle = "game";
    /// If set, the layout's tile is made with its cell and handed over before it is initialised. It cannot be a choice.
    std::function<void(NormalTile&, LayoutValue)> setUp = {};
    BoardBounds largestBoard = {};
    /// How many cells the tile stands on: its own and those to its right, which nothing else may be put on.
    int width = 1;
};

/// Gives a cell kind, the leading digit of a layout value, its cell.
struct CellKindRow {
    int kind = 0;
    std::string templateName;
    std::function<void(Match3BoardPiece&, const LayoutCell&)> setUp = {};
    /// Throws `LevelFormatError` for a cell that `setUp` could not read.
    std::function<void(const LayoutCell&)> validate = {};
    BoardBounds largestBoard = {};
};

/// Gives a word of the spawner grid a meaning other than "a spawner".
struct SpawnerWordRow {
    std::string word;
    std::function<void(Match3BoardPiece&)> attach;
};

/// Marks a cell that lets in other tiles than plain ones; may be asked more than once for a cell.
struct SpawnMarkerRow {
    std::function<void(Match3BoardPiece&)> mark;
};

/// Runs in every level after the cells are made and before the controllers, lowest rank first.
struct BoardStepRow {
    int rank = 0;
    std::function<void(BoardBuild&)> run = {};
    /// Throws `LevelFormatError` for cells that are each well written but do not fit together.
    std::function<void(const LevelData&)> validate = {};
};

/// Turns an item of "specials" into a controller, or into what it puts on the board.
struct ControllerRow {
    std::string name;
    std::vector<Argument> arguments = {};
    std::vector<Argument> repeatedArguments = {};
    /// Kinds that the controller brings into a level whose grids may not name them.
    std::vector<TileSpawnType> tiles = {};
    /// Runs once every cell stands, before the cells are linked and get their first tiles.
    std::function<void(BoardBuild&, const Token&)> create = {};
    /// Throws `LevelFormatError` for what the argument lists cannot express.
    std::function<void(const LevelData&, const Token&)> validate = {};
    /// Kinds that the item names in its arguments, as a tile to place or to let in.
    std::function<std::vector<TileSpawnType>(const Token&)> tilesNamed = {};
    /// The template of the cell that the item makes at a place, asked before that cell is made; empty for none.
    std::function<std::string(const Token&, BoardCoord)> cellTemplateAt = {};
    BoardBounds largestBoard = {};
};

/// Turns an item of "win" into a goal; of the rows that fit an item, the lowest rank takes it.
struct GoalRow {
    enum class Match { StartsWith, Contains };

    int rank = 0;
    /// The item fits if it has any of these.
    std::vector<std::string> words;
    Match match = Match::StartsWith;
    /// Only the first item that fits makes a goal, which gathers the others itself.
    bool isOnePerLevel = false;
    std::vector<Argument> arguments = {};
    std::vector<Argument> repeatedArguments = {};
    /// Adds the goal to the object, which is still inactive, and sets its fields.
    std::function<Ref<AbstractWinCondition>(SceneObject&, const LevelData&, const Token&)> create;
    std::function<void(const LevelData&, const Token&)> validate = {};
    BoardBounds largestBoard = {};
};

/// Turns a "lose" text, "Word(n)", into the limit. Of the words that start the text, the longest takes it.
struct LimitRow {
    std::string word;
    std::function<Ref<AbstractLoseCondition>(SceneObject&, int amount)> create;
};

/// The vocabulary of the level texts, which features extend from their own folders with `GrammarEntry`.
namespace LevelGrammar {

template <class Row>
std::vector<const Row*>& Rows() {
    static std::vector<const Row*> rows;
    return rows;
}

const TileCodeRow* FindTileCode(int code);
const TileCodeRow* FindTileKind(TileSpawnType kind);
const CellKindRow* FindCellKind(int kind);
const SpawnerWordRow* FindSpawnerWord(std::string_view word);
const ControllerRow* FindController(std::string_view name);
const LimitRow* FindLimit(std::string_view loseText);
std::vector<const BoardStepRow*> BoardSteps();

struct GoalItem {
    const GoalRow* row;
    Token token;
};

/// The items that make a goal, in their order.
std::vector<GoalItem> FindGoals(const std::vector<std::string>& winItems);
/// Whether any goal row has a word of the item, even one that only the first of its kind may use.
bool AnyGoalFits(std::string_view winItem);
/// Throws `LevelFormatError` unless an item of "specials" may put its own tile on the cell: one on the board, no hole,
/// and neither where the layout's tile is made with its cell nor on a cell that a wider tile of the layout takes.
void CheckTilePlace(const LevelData& level, BoardCoord place);
/// Words that no level can reach because an earlier row takes every item that has them, and words given twice.
std::vector<std::string> FindShadowedWords();

}  // namespace LevelGrammar

/// Keeps a row in the grammar for as long as it lives: `const GrammarEntry code{TileCodeRow{...}};` at file scope.
template <class Row>
class GrammarEntry {
public:
    explicit GrammarEntry(Row newRow) : row(std::move(newRow)) { LevelGrammar::Rows<Row>().push_back(&row); }
    ~GrammarEntry() { std::erase(LevelGrammar::Rows<Row>(), &row); }

    GrammarEntry(const GrammarEntry&) = delete;
    GrammarEntry& operator=(const GrammarEntry&) = delete;

private:
    Row row;
};
