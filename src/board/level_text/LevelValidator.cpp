/*
 * Checks a level from its board size down to the arguments of its goals, limit and controllers,
 * and reports the first fault as a text. The checks signal a fault by throwing LevelFormatError;
 * At puts the place in front of the message, and FindFault catches it and adds the level's name.
 * The order matters: the grammar and the board size come first, then single cells, then checks
 * that look across the board. Templates already found are remembered in a set shared by the
 * checks, which FindFault clears at its start.
 */
#include "board/level_text/LevelValidator.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

#include "board/level_text/CellSpecials.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/tiles/TilesDictionary.h"
#include "engine/Engine.h"

namespace {

using Grid = LevelData::CellValueType;

/// Runs a check, and says in its complaint where that was.
template <class Check>
void At(std::string_view place, Check check) {
    try {
        check();
    } catch (const LevelFormatError& error) {
        // Only format errors get the place added; other exceptions pass through unchanged. Nested
        // calls would put the outer place first.
        throw LevelFormatError(fmt::format("{}: {}", place, error.what()));
    }
}

// Throws the formatted complaint unless the condition holds. The arguments are evaluated in either
// case, so they must be valid to compute even when the check passes; only the formatting waits for
// a failure.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!condition) throw LevelFormatError(fmt::format(complaint, std::forward<Args>(args)...));
}

void CheckSize(const LevelData& level) {
    Require(level.NumRows() > 0 && level.NumColumns() > 0, "the board has no cells");
    // Both limits are inclusive: a board of exactly the maximum width and height passes.
    Require(level.NumColumns() <= LevelData::MAX_BOARD_WIDTH && level.NumRows() <= LevelData::MAX_BOARD_HEIGHT,
            "a board of {} by {} is larger than {} by {}", level.NumColumns(), level.NumRows(),
            LevelData::MAX_BOARD_WIDTH, LevelData::MAX_BOARD_HEIGHT);
}

void CheckColorCount(const LevelData& level) {
    // With fewer, the set-up cannot leave a board without runs, and refills cascade without end.
    constexpr int fewestColors = 3;
    const int count = level.MaxNumColors();
    Require(count >= fewestColors && count <= numTileColors, "{} is not between {} and {}: the board could not settle",
            count, fewestColors, numTileColors);
}

/// The kinds and colours of tile found to have a template in this check of a level: most cells ask for the same few.
std::set<std::pair<TileSpawnType, TileColorType>> templatesFound;

// Requires a template for each tile that a layout or spawner number may produce. A number without
// a rule entry asks for no tile and passes.
void CheckTemplates(LayoutValue value) {
    const std::optional<RuleEntry> entry = value.GetRuleEntry();
    if (!entry) return;
    std::vector<TileColorType> colors{entry->spawnColor};
    // A random colour or a generic colour slot does not fix the colour here, so each colour must
    // have a template, not just the one in the entry.
    if (entry->randomColor || entry->colorSelection == ColorSelectionMethod::Generic) {
        colors.assign(allTileColors.begin(), allTileColors.end());
    }
    for (const TileColorType color : colors) {
        const std::pair kind{entry->spawnType, color};
        if (templatesFound.contains(kind)) continue;
        if (!TilesDictionary::CanMake(entry->RuleTileType(), color)) {
            throw LevelFormatError(
                fmt::format("there is no template for a {} of colour {}", EnumName(entry->spawnType), EnumName(color)));
        }
        // Only successes are stored. A missing template has already thrown, so the set never has
        // to remember a failure.
        templatesFound.insert(kind);
    }
}

// Checks one alternative of a cell's layout value. `isChoice` tells whether the value was a
// choice, since some tile codes are allowed only as a cell's fixed value.
void CheckLayoutValue(const LayoutCell& cell, bool isChoice) {
    constexpr int lastFeatureCellKind = 3;
    Require(cell.value.number >= 0, "{} is negative", cell.value.number);
    CheckTemplates(cell.value);
    const TileCodeRow* tileCode = LevelGrammar::FindTileCode(cell.value.TileCode());
    // A code with a set-up step cannot be one of several alternatives.
    Require(!(isChoice && tileCode && tileCode->setUp), "{} cannot be part of a choice", cell.value.number);

    const int kind = cell.value.PieceKind();
    const CellKindRow* cellKind = LevelGrammar::FindCellKind(kind);
    // Kind 0 needs no row, and neither does a kind above 3. Without a row, 2 is refused while 7
    // passes; with a row, either is accepted and goes on to the row's own check.
    Require(cellKind || kind == 0 || kind > lastFeatureCellKind, "unknown kind of cell: {}", kind);
    if (cellKind && cellKind->validate) cellKind->validate(cell);
}

// Checks the layout of one cell. The cell must exist in the layout grid before its value is read,
// and a hole ends the check early, so its special text is not looked at.
void CheckLayoutCell(const LevelData& level, BoardCoord position) {
    Require(level.HasCell(position, Grid::BoardLayout), "the board has this cell and the layout does not");
    if (level.IsEmptyBoardPiece(position)) return;
    const std::string value = level.GetCellBoardPieceAndTileValue(position, Grid::BoardLayout);
    const std::string special = level.GetCellSpecialValue(position, Grid::BoardLayout);
    const std::vector<std::string> alternatives = LayoutValue::GetRandomValues(value);
    Require(!alternatives.empty(), "the choice has no alternatives");
    for (const std::string& alternative : alternatives) {
        // ReadInt makes an alternative that is no number a fault here, unlike in the spawner
        // grids, where CheckNumbers skips it.
        CheckLayoutValue({position, {LevelText::ReadInt(alternative)}, special}, LayoutValue::IsChoice(value));
    }
    // The result is dropped; the call matters here only for an error it may throw.
    CellSpecials::LightNumber(special);
}

/// An alternative that is no number is recovered from, so it passes.
template <class Check>
void CheckNumbers(std::string_view value, Check check) {
    for (const std::string& alternative : LayoutValue::GetRandomValues(value)) {
        // Of the alternatives 5, x and -2, the first goes on to `check`, the second is skipped and
        // the third is refused.
        if (const std::optional<int> number = Strings::ParseInt(alternative)) {
            Require(*number >= 0, "{} is negative", *number);
            check(LayoutValue{*number});
        }
    }
}

// Checks the layout and both spawner grids cell by cell, then the layout as a whole. Each grid has
// its own place in the message, so a fault can be traced to the attribute and cell it came from.
void CheckCells(const LevelData& level) {
    const std::vector<BoardCoord> positions = level.Positions();
    for (const BoardCoord cell : positions) {
        At("layout, cell " + cell.Label(), [&] { CheckLayoutCell(level, cell); });
        At("spawners, cell " + cell.Label(), [&] { CheckNumbers(level.GetTileSpawner(cell), CheckTemplates); });
        // Eligible entries are only compared with others, so they need no template.
        At("eligibleSpawners, cell " + cell.Label(),
           [&] { CheckNumbers(level.GetEligibleSpawner(cell), [](LayoutValue value) { value.GetTileSpawnType(); }); });
    }
    At("layout", [&] {
        Require(std::ranges::any_of(positions, [&](BoardCoord cell) { return !level.IsEmptyBoardPiece(cell); }),
                "every cell is a hole");
    });
    // These checks take the whole level. They run after the loop over the cells, so they see a
    // layout whose cells have each passed.
    for (const BoardStepRow* step : LevelGrammar::BoardSteps()) {
        if (step->validate) At("layout", [&] { step->validate(level); });
    }
}

/// The one colour that every tile of the spawner has, if they are all tiles that match one another by colour: plain
/// tiles, and the special tiles that have a colour.
std::optional<std::pair<ColorSelectionMethod, int>> OnlyColor(std::string_view spawner) {
    // Stays empty until the first alternative with a tile. The function therefore returns nothing
    // both for a spawner of mixed colours and for one without any tile.
    std::optional<std::pair<ColorSelectionMethod, int>> only;
    for (const std::string& alternative : LayoutValue::GetRandomValues(spawner)) {
        const std::optional<int> number = Strings::ParseInt(alternative);
        // What stands in for an unreadable alternative is not known here, so no single colour can
        // be claimed.
        if (!number) return std::nullopt;
        const std::optional<RuleEntry> entry = LayoutValue{*number}.GetRuleEntry();
        // An alternative without a rule entry does not count for or against a single colour.
        if (!entry) continue;
        using enum TileSpawnType;
        constexpr std::array byColor{NormalTile, BombTile, RowDestroyTile, ColumnDestroyTile, CrossDestroyTile};
        const bool matches = std::ranges::find(byColor, entry->spawnType) != byColor.end();
        // A tile with the fixed colour None has no colour to match by, even if its kind is in the
        // list above.
        const bool isColorless = !entry->randomColor && entry->colorSelection == ColorSelectionMethod::ColorBased &&
                                 entry->spawnColor == TileColorType::None;
        if (!matches || entry->randomColor || isColorless) return std::nullopt;
        const bool isSlot = entry->colorSelection == ColorSelectionMethod::Generic;
        // The selection method is part of the pair so that equal numbers do not mix: generic slot
        // 2 and the fixed colour with value 2 are different answers.
        const std::pair color{entry->colorSelection,
                              isSlot ? static_cast<int>(entry->genericColor) : static_cast<int>(entry->spawnColor)};
        if (only && *only != color) return std::nullopt;
        only = color;
    }
    return only;
}

/// Whether the tiles of a spawner reach three cells on end in a column: down from it, and on from teleporter exits.
bool FillsThreeOnEnd(const LevelData& level, BoardCoord spawner, std::span<const CellSpecials::TeleporterPair> pairs) {
    // Holds each cell visited, holes included, so `filled` has to leave the holes out again below.
    std::set<BoardCoord> reached;
    std::vector<BoardCoord> open{spawner};
    while (!open.empty()) {
        const BoardCoord cell = open.back();
        open.pop_back();
        // A cell already reached is not opened again, which ends the search even when teleporters
        // lead back to where it came from.
        if (!cell.IsValid(level.NumColumns(), level.NumRows()) || !reached.insert(cell).second) continue;
        // A hole that lets no tile fall stops the path. One that lets tiles through is passed, but
        // does not count as filled.
        if (level.IsEmptyBoardPiece(cell) && !level.AllowTileFalling(cell)) continue;
        open.push_back({cell.row + 1, cell.col});
        for (const CellSpecials::TeleporterPair& pair : pairs) {
            if (pair.entry == cell) open.push_back(pair.exit);
        }
    }
    const auto filled = [&](BoardCoord cell) { return reached.contains(cell) && !level.IsEmptyBoardPiece(cell); };
    // Tries each reached cell as the top of three. With rows 0, 1 and 2 of a column filled, row 0
    // succeeds; if row 1 is a hole that tiles fall through, rows 0, 2 and 3 alone do not, as they
    // are not on end.
    return std::ranges::any_of(reached, [&](BoardCoord cell) {
        return filled(cell) && filled({cell.row + 1, cell.col}) && filled({cell.row + 2, cell.col});
    });
}

// Refuses a spawner that can give only one colour and fills three cells on end with it. The
// teleporters are paired once for the whole board, before any spawner is followed.
void CheckSpawnerColors(const LevelData& level) {
    std::vector<LayoutCell> specials;
    for (const BoardCoord cell : level.Positions()) {
        if (!level.IsEmptyBoardPiece(cell)) {
            // The pairing gets just the position and the special text; the layout value is left at
            // its default.
            specials.push_back({cell, {}, level.GetCellSpecialValue(cell, Grid::BoardLayout)});
        }
    }
    const std::vector<CellSpecials::TeleporterPair> pairs = CellSpecials::PairTeleporters(specials);
    for (const BoardCoord cell : level.Positions()) {
        const std::string spawner = level.GetTileSpawner(cell);
        // "0" stands for no spawner. Grammar words are skipped as well, and so is a spawner for
        // which OnlyColor finds no single colour; only the rest are followed down the board.
        if (spawner == "0" || LevelGrammar::FindSpawnerWord(spawner) || !OnlyColor(spawner)) continue;
        At("spawners, cell " + cell.Label(), [&] {
            Require(!FillsThreeOnEnd(level, cell, pairs),
                    "'{}' fills three cells of a column with one colour, which match again without end; give it "
                    "another colour",
                    spawner);
        });
    }
}

template <class Row>
void CheckToken(const LevelData& level, const Row& row, const Token& token) {
    // The arguments are checked first, so the row's own check can read them without meeting a
    // missing or malformed one.
    token.Check(row.arguments, row.repeatedArguments);
    if (row.validate) row.validate(level, token);
}

/// A goal's numbers are counts of what is to be done.
void CheckGoalToken(const LevelData& level, const GoalRow& row, const Token& token) {
    // Takes the list by value, so the row in the grammar keeps its Integer arguments and only the
    // copy becomes stricter: a goal with -5 fails here, one with 0 passes.
    const auto asCounts = [](std::vector<Argument> arguments) {
        std::ranges::replace(arguments, Argument::Integer, Argument::Count);
        return arguments;
    };
    token.Check(asCounts(row.arguments), asCounts(row.repeatedArguments));
    if (row.validate) row.validate(level, token);
}

// Refuses a board larger than a feature can work with; `what` names the feature in the message.
void CheckBounds(const LevelData& level, const BoardBounds& bounds, std::string_view what) {
    const int width = level.NumColumns();
    const int height = level.NumRows();
    Require(bounds.Holds(width, height), "{} needs a board of at most {} by {}, and this one is {} by {}", what,
            bounds.columns, bounds.rows, width, height);
}

// Compares the board with the largest size that each feature in use allows. Features come from
// four sources: tiles, kinds of cell, goals and controllers. A name or kind without a row in the
// grammar sets no bounds and is passed over.
void CheckBoundsOfFeatures(const LevelData& level) {
    for (const TileSpawnType kind : level.GetLevelTiles()) {
        if (const TileCodeRow* row = LevelGrammar::FindTileKind(kind)) {
            At("layout", [&] { CheckBounds(level, row->largestBoard, EnumName(kind)); });
        }
    }
    // Collected in a set first, so that a kind used by many cells is compared with the board once.
    // Each value a cell may take counts, not just a fixed one.
    std::set<int> cellKinds;
    for (const BoardCoord cell : level.Positions()) {
        for (const LayoutValue value : level.PossibleValues(cell)) cellKinds.insert(value.PieceKind());
    }
    for (const int kind : cellKinds) {
        if (const CellKindRow* row = LevelGrammar::FindCellKind(kind)) {
            At("layout", [&] { CheckBounds(level, row->largestBoard, row->templateName); });
        }
    }
    for (const LevelGrammar::GoalItem& goal : LevelGrammar::FindGoals(level.WinItems())) {
        At("win, " + goal.token.Name(), [&] { CheckBounds(level, goal.row->largestBoard, goal.token.Name()); });
    }
    for (const Token& special : level.SpecialObjects()) {
        if (const ControllerRow* row = LevelGrammar::FindController(special.Name())) {
            At("specials, " + special.Name(), [&] { CheckBounds(level, row->largestBoard, special.Name()); });
        }
    }
}

// The words of the level format that name goals and controllers. Each has its row from the board or from the feature
// that brings it; a level that uses the word of a feature not in the game would play without what it asks for.
struct FormatWord {
    std::string_view word;
    // True when the word may stand anywhere in the item, false when the item must begin with it:
    // "BigFire(3)" fits "Fire(", but "BigGhost(3)" does not fit "Ghost(".
    bool isContained = false;
};
constexpr std::array featureGoalWords = {
    FormatWord{"Drop("},        FormatWord{"Ghost("},       FormatWord{"Bowls("},
    FormatWord{"Cakes("},       FormatWord{"Candles("},     FormatWord{"Ornaments("},
    FormatWord{"Balloons("},    FormatWord{"Fireworks("},   FormatWord{"RoseBlossom(", true},
    FormatWord{"Fire(", true},  FormatWord{"Frost(", true}, FormatWord{"StoneTrapper(", true},
    FormatWord{"Lions(", true}, FormatWord{"Shield"},       FormatWord{"Score"}};
// Compared with the whole name of a special item, so a longer or shorter name does not count as
// one of these.
constexpr std::array<std::string_view, 10> featureControllers = {"SunTileSpawnController",
                                                                 "ColorEaterTileSpawnController",
                                                                 "ChristmasLightsController",
                                                                 "ChristmasBallsController",
                                                                 "LionsSpawnController",
                                                                 "LionStatue",
                                                                 "BoardCondition",
                                                                 "GenericTileSpawnClearOnWinController",
                                                                 "GenericTileSpawnController",
                                                                 "BoardShuffleColourIgnoreController"};

// Limits that the level format knows and whose families may not be in the game; each starts with another limit's word.
constexpr std::array<std::string_view, 1> featureLimitWords = {"MovesSnowBall"};

/// A list or an object written where a text belongs arrives as its JSON.
void RefuseStructures(const LevelData& level) {
    for (const auto& [attribute, text] : {std::pair{"win", &LevelTexts::win}, std::pair{"lose", &LevelTexts::lose}}) {
        // Trimmed first, so that spaces before the bracket do not hide it.
        const std::string_view value = Strings::Trim(level.Texts().*text);
        Require(!value.starts_with('[') && !value.starts_with('{'), "{}: a list or object where a text belongs",
                attribute);
    }
}

// Tells a known word without a row from a word the format does not have. The first is refused
// here; the second passes and is ignored.
void RefuseWordsOfMissingFeatures(const LevelData& level) {
    const std::string& lose = level.Texts().lose;
    for (const std::string_view word : featureLimitWords) {
        const LimitRow* limit = LevelGrammar::FindLimit(lose);
        // The limit found must itself begin with the longer word. If "MovesSnowBall(5)" only finds
        // the row "Moves", it is refused rather than played as a plain limit on moves; with its
        // own row it passes.
        Require(!lose.starts_with(word) || (limit && limit->word.starts_with(word)), "lose, {}: unknown kind of limit",
                lose);
    }
    for (const std::string& item : level.WinItems()) {
        // Items that some goal in the grammar accepts are settled here and never compared with the
        // words below.
        if (item.empty() || LevelGrammar::AnyGoalFits(item)) continue;
        for (const FormatWord& format : featureGoalWords) {
            const bool fits =
                format.isContained ? item.find(format.word) != std::string::npos : item.starts_with(format.word);
            Require(!fits, "win, {}: unknown kind of goal", item);
        }
    }
    for (const Token& special : level.SpecialObjects()) {
        const bool isFormatWord = std::ranges::find(featureControllers, special.Name()) != featureControllers.end();
        Require(!isFormatWord || LevelGrammar::FindController(special.Name()),
                "specials, {}: unknown kind of controller", special.Name());
    }
}

// Checks the win, lose and specials texts: first that they are plain texts, then that their words
// are known, and last the arguments of each item that has a row.
void CheckTokens(const LevelData& level) {
    RefuseStructures(level);
    RefuseWordsOfMissingFeatures(level);
    for (const LevelGrammar::GoalItem& goal : LevelGrammar::FindGoals(level.WinItems())) {
        At("win, " + goal.token.Name(), [&] { CheckGoalToken(level, *goal.row, goal.token); });
    }
    if (const LimitRow* limit = LevelGrammar::FindLimit(level.Texts().lose)) {
        // A limit needs one count, its first argument, which GetLoseCondition reads later. Zero
        // passes and a negative number does not.
        At("lose", [&] { Token(level.Texts().lose, limit->word).Check(std::array{Argument::Count}, {}); });
    }
    for (const Token& special : level.SpecialObjects()) {
        if (const ControllerRow* row = LevelGrammar::FindController(special.Name())) {
            At("specials, " + special.Name(), [&] { CheckToken(level, *row, special); });
        }
    }
}

}  // namespace

// Runs the checks in a fixed order and stops at the first complaint. Only LevelFormatError becomes
// a returned text; any other exception reaches the caller.
std::optional<std::string> LevelValidator::FindFault(const LevelData& level) {
    // The templates at hand may change between levels, with the bundles loaded.
    templatesFound.clear();
    try {
        // The grammar is checked before the level, because the later checks look up their rows in
        // it. Only the first of its faults is reported.
        if (const std::vector<std::string> faults = LevelGrammar::FindShadowedWords(); !faults.empty()) {
            throw LevelFormatError(fmt::format("the game's level grammar is at fault: {}", faults.front()));
        }
        // Comes before the checks of cells, so that those work on a board that has cells and keeps
        // within the maximum size.
        At("eligibleSpawners", [&] { CheckSize(level); });
        At("maxColors", [&] { CheckColorCount(level); });
        CheckCells(level);
        CheckSpawnerColors(level);
        CheckTokens(level);
        CheckBoundsOfFeatures(level);
        // The reward is read only to see whether reading it throws; the value is not kept.
        At("rewards", [&] { level.GetCoinsReward(); });
    } catch (const LevelFormatError& error) {
        // For a level named 12 with the limit "Moves(-3)" and a row for "Moves", the result is
        // "Level 12, lose: -3 of Moves is negative".
        return fmt::format("Level {}, {}", level.Texts().name, error.what());
    }
    return std::nullopt;
}

std::vector<std::string> LevelValidator::FindWarnings(const LevelData& level) {
    std::vector<std::string> warnings;
    // Such a level can still be built: LevelProperties then makes an empty list of goals.
    if (LevelGrammar::FindGoals(level.WinItems()).empty()) {
        warnings.push_back(
            fmt::format("Level {} has no goal that the game knows in \"{}\"", level.Texts().name, level.Texts().win));
    }
    // Here LevelProperties falls back to LoseFree, so this is a warning and not a fault.
    if (!LevelGrammar::FindLimit(level.Texts().lose)) {
        warnings.push_back(
            fmt::format("Level {} has no limit that the game knows in \"{}\"", level.Texts().name, level.Texts().lose));
    }
    return warnings;
}
