#include "board/level_text/LevelValidator.h"

#include <algorithm>
#include <array>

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
        throw LevelFormatError(fmt::format("{}: {}", place, error.what()));
    }
}

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!condition) throw LevelFormatError(fmt::format(complaint, std::forward<Args>(args)...));
}

void CheckSize(const LevelData& level) {
    Require(level.NumRows() > 0 && level.NumColumns() > 0, "the board has no cells");
    Require(level.NumColumns() <= LevelData::MAX_BOARD_WIDTH && level.NumRows() <= LevelData::MAX_BOARD_HEIGHT,
            "a board of {} by {} is larger than {} by {}", level.NumColumns(), level.NumRows(),
            LevelData::MAX_BOARD_WIDTH, LevelData::MAX_BOARD_HEIGHT);
}

void CheckColorCount(const LevelData& level) {
    const int count = level.MaxNumColors();
    Require(count >= 1 && count <= numTileColors, "{} is not between 1 and {}", count, numTileColors);
}

void CheckTemplates(LayoutValue value) {
    const std::optional<RuleEntry> entry = value.GetRuleEntry();
    if (!entry) return;
    std::vector<TileColorType> colors{entry->spawnColor};
    if (entry->randomColor || entry->colorSelection == ColorSelectionMethod::Generic) {
        colors.assign(allTileColors.begin(), allTileColors.end());
    }
    for (const TileColorType color : colors) {
        Require(TilesDictionary::CanMake(entry->RuleTileType(), color), "there is no template for a {} of colour {}",
                EnumName(entry->spawnType), EnumName(color));
    }
}

void CheckLayoutValue(const LayoutCell& cell, bool isChoice) {
    constexpr int lastFeatureCellKind = 3;
    Require(cell.value.number >= 0, "{} is negative", cell.value.number);
    CheckTemplates(cell.value);
    const TileCodeRow* tileCode = LevelGrammar::FindTileCode(cell.value.TileCode());
    Require(!(isChoice && tileCode && tileCode->setUp), "{} cannot be part of a choice", cell.value.number);

    const int kind = cell.value.PieceKind();
    const CellKindRow* cellKind = LevelGrammar::FindCellKind(kind);
    Require(cellKind || kind == 0 || kind > lastFeatureCellKind, "unknown kind of cell: {}", kind);
    if (cellKind && cellKind->validate) cellKind->validate(cell);
}

void CheckLayoutCell(const LevelData& level, BoardCoord position) {
    Require(level.HasCell(position, Grid::BoardLayout), "the board has this cell and the layout does not");
    if (level.IsEmptyBoardPiece(position)) return;
    const std::string value = level.GetCellBoardPieceAndTileValue(position, Grid::BoardLayout);
    const std::string special = level.GetCellSpecialValue(position, Grid::BoardLayout);
    const std::vector<std::string> alternatives = LayoutValue::GetRandomValues(value);
    Require(!alternatives.empty(), "the choice has no alternatives");
    for (const std::string& alternative : alternatives) {
        CheckLayoutValue({position, {LevelText::ReadInt(alternative)}, special}, LayoutValue::IsChoice(value));
    }
    CellSpecials::LightNumber(special);
}

/// An alternative that is no number is recovered from, so it passes.
template <class Check>
void CheckNumbers(std::string_view value, Check check) {
    for (const std::string& alternative : LayoutValue::GetRandomValues(value)) {
        if (const std::optional<int> number = Strings::ParseInt(alternative)) {
            Require(*number >= 0, "{} is negative", *number);
            check(LayoutValue{*number});
        }
    }
}

void CheckCells(const LevelData& level) {
    for (const BoardCoord cell : level.Positions()) {
        At("layout, cell " + cell.Label(), [&] { CheckLayoutCell(level, cell); });
        At("spawners, cell " + cell.Label(), [&] { CheckNumbers(level.GetTileSpawner(cell), CheckTemplates); });
        // Eligible entries are only compared with others, so they need no template.
        At("eligibleSpawners, cell " + cell.Label(),
           [&] { CheckNumbers(level.GetEligibleSpawner(cell), [](LayoutValue value) { value.GetTileSpawnType(); }); });
    }
    for (const BoardStepRow* step : LevelGrammar::BoardSteps()) {
        if (step->validate) At("layout", [&] { step->validate(level); });
    }
}

template <class Row>
void CheckToken(const LevelData& level, const Row& row, const Token& token) {
    token.Check(row.arguments, row.repeatedArguments);
    if (row.validate) row.validate(level, token);
}

// The words of the level format that name goals and controllers. Each has its row from the board or from the feature
// that brings it; a level that uses the word of a feature not in the game would play without what it asks for.
struct FormatWord {
    std::string_view word;
    bool isContained = false;
};
constexpr std::array featureGoalWords = {
    FormatWord{"Drop("},        FormatWord{"Ghost("},       FormatWord{"Bowls("},
    FormatWord{"Cakes("},       FormatWord{"Candles("},     FormatWord{"Ornaments("},
    FormatWord{"Balloons("},    FormatWord{"Fireworks("},   FormatWord{"RoseBlossom(", true},
    FormatWord{"Fire(", true},  FormatWord{"Frost(", true}, FormatWord{"StoneTrapper(", true},
    FormatWord{"Lions(", true}, FormatWord{"Shield"},       FormatWord{"Score"}};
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

void RefuseWordsOfMissingFeatures(const LevelData& level) {
    for (const std::string& item : level.WinItems()) {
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

void CheckTokens(const LevelData& level) {
    RefuseWordsOfMissingFeatures(level);
    for (const LevelGrammar::GoalItem& goal : LevelGrammar::FindGoals(level.WinItems())) {
        At("win, " + goal.token.Name(), [&] { CheckToken(level, *goal.row, goal.token); });
    }
    if (const LimitRow* limit = LevelGrammar::FindLimit(level.Texts().lose)) {
        At("lose", [&] { Token(level.Texts().lose, limit->word).Int(0); });
    }
    for (const Token& special : level.SpecialObjects()) {
        if (const ControllerRow* row = LevelGrammar::FindController(special.Name())) {
            At("specials, " + special.Name(), [&] { CheckToken(level, *row, special); });
        }
    }
}

}  // namespace

std::optional<std::string> LevelValidator::FindFault(const LevelData& level) {
    try {
        At("eligibleSpawners", [&] { CheckSize(level); });
        At("maxColors", [&] { CheckColorCount(level); });
        CheckCells(level);
        CheckTokens(level);
        At("rewards", [&] { level.GetCoinsReward(); });
    } catch (const LevelFormatError& error) {
        return fmt::format("Level {}, {}", level.Texts().name, error.what());
    }
    return std::nullopt;
}
