/*
 * Finds the row that gives a code, word or name of the level texts its meaning. The rows sit in
 * one list per row type, filled by GrammarEntry objects, and the lookups return pointers into
 * those objects, or null if nothing fits. A pointer is therefore valid only while its entry lives.
 * Simple lookups take the first registered match, limits the longest word, and goals the lowest
 * rank.
 */
#include "board/level_text/LevelGrammar.h"

#include <fmt/format.h>

#include <algorithm>

namespace LevelGrammar {
namespace {

template <class Row, class Test>
const Row* FindRow(Test test) {
    const auto found = std::ranges::find_if(Rows<Row>(), [&](const Row* row) { return test(*row); });
    return found == Rows<Row>().end() ? nullptr : *found;
}

// Sorts a copy, so the registered list keeps its order. Equal ranks stay in order of registration,
// which C++ does not fix between source files; rows whose order matters need different ranks.
template <class Row>
std::vector<const Row*> RowsByRank() {
    std::vector<const Row*> rows = Rows<Row>();
    std::ranges::stable_sort(rows, {}, &Row::rank);
    return rows;
}

// Gives the first fitting word in the row's own list, as a pointer into the row. FindGoals names
// the token by it, so the order of a row's words matters when several fit.
const std::string* FittingWord(const GoalRow& row, std::string_view item) {
    const auto found = std::ranges::find_if(row.words, [&](const std::string& word) {
        return row.match == GoalRow::Match::Contains ? item.find(word) != std::string_view::npos
                                                     : item.starts_with(word);
    });
    return found == row.words.end() ? nullptr : &*found;
}

}  // namespace

const TileCodeRow* FindTileCode(int code) {
    // Both ends count. A row that sets no lastCode covers its single code, since lastCode defaults
    // to code.
    return FindRow<TileCodeRow>([&](const TileCodeRow& row) { return code >= row.code && code <= row.lastCode; });
}

const TileCodeRow* FindTileKind(TileSpawnType kind) {
    return FindRow<TileCodeRow>([&](const TileCodeRow& row) { return row.kind == kind; });
}

const CellKindRow* FindCellKind(int kind) {
    return FindRow<CellKindRow>([&](const CellKindRow& row) { return row.kind == kind; });
}

const SpawnerWordRow* FindSpawnerWord(std::string_view word) {
    return FindRow<SpawnerWordRow>([&](const SpawnerWordRow& row) { return row.word == word; });
}

const ControllerRow* FindController(std::string_view name) {
    return FindRow<ControllerRow>([&](const ControllerRow& row) { return row.name == name; });
}

const LimitRow* FindLimit(std::string_view loseText) {
    // The longest word, so that "MovesSnowBall" is not taken for "Moves" whichever row was registered first.
    const LimitRow* found = nullptr;
    for (const LimitRow* row : Rows<LimitRow>()) {
        if (loseText.starts_with(row->word) && (!found || row->word.size() > found->word.size())) found = row;
    }
    return found;
}

std::vector<const BoardStepRow*> BoardSteps() { return RowsByRank<BoardStepRow>(); }

bool AnyGoalFits(std::string_view winItem) {
    return std::ranges::any_of(Rows<GoalRow>(), [&](const GoalRow* row) { return FittingWord(*row, winItem); });
}

std::vector<std::string> FindShadowedWords() {
    std::vector<std::string> faults;
    const std::vector<const GoalRow*> goals = RowsByRank<GoalRow>();
    for (auto later = goals.begin(); later != goals.end(); ++later) {
        for (const std::string& word : (*later)->words) {
            for (auto earlier = goals.begin(); earlier != later; ++earlier) {
                // Treats the later word as if it were an item: a "Snow" of rank 1 takes "SnowMan"
                // of rank 2, which is reported.
                if (const std::string* taker = FittingWord(**earlier, word)) {
                    faults.push_back(fmt::format("the goal word '{}' of rank {} is taken by '{}' of rank {}", word,
                                                 (*later)->rank, *taker, (*earlier)->rank));
                }
            }
        }
    }
    const std::vector<const LimitRow*>& limits = Rows<LimitRow>();
    for (auto later = limits.begin(); later != limits.end(); ++later) {
        // Only equal words clash here, because FindLimit prefers a longer word to its beginning.
        // Of two equal ones it keeps the first registered.
        if (std::any_of(limits.begin(), later, [&](const LimitRow* row) { return row->word == (*later)->word; })) {
            faults.push_back(fmt::format("the limit word '{}' is given twice", (*later)->word));
        }
    }
    return faults;
}

std::vector<GoalItem> FindGoals(const std::vector<std::string>& winItems) {
    std::vector<const GoalRow*> openRows = RowsByRank<GoalRow>();
    std::vector<GoalItem> goals;
    for (const std::string& item : winItems) {
        const auto found =
            std::ranges::find_if(openRows, [&](const GoalRow* row) { return FittingWord(*row, item) != nullptr; });
        if (found == openRows.end()) continue;
        // Copied out of the vector because the erase below invalidates the iterator.
        const GoalRow* row = *found;
        goals.push_back({row, Token(item, *FittingWord(*row, item))});
        // Closes the row for this call only, as openRows is a copy. A later item with the same
        // word can then go to a row of higher rank that fits it, or else is skipped.
        if (row->isOnePerLevel) openRows.erase(found);
    }
    return goals;
}

}  // namespace LevelGrammar
