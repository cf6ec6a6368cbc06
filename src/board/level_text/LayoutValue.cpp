/*
 * Turns the numbers written in a level's grids into tile kinds and spawn entries. A text is first
 * cut into its alternatives; each number then gets its kind from GetTileSpawnType, and
 * GetRuleEntry adds the colour. Some kinds are fixed here and the others come from the rows in
 * LevelGrammar, so those must be registered before a level is read. For example, 20304 has tile
 * code 3 and colour code 4.
 */
#include "board/level_text/LayoutValue.h"

#include <array>

#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

namespace {

constexpr int emptyTileCode = 15;
constexpr int lastFeatureTileCode = 29;

// These codes are settled before the grammar is asked, so a row registered for one of them does
// not change its kind.
bool IsPlainTileCode(int code) { return code == 0 || code == 7 || code == 8 || code > lastFeatureTileCode; }

// Codes 0 and 1 leave the entry's colour as it was; from 2 on it is no longer random. Code 4 gives
// index 2, Yellow, and code 13 gives slot 1.
void ApplyColorCode(int code, RuleEntry& entry) {
    constexpr int firstFixedCode = 2;
    constexpr int lastColorBasedCode = 9;
    constexpr int firstSlotCode = 12;
    constexpr std::array fixedColors{TileColorType::Red,    TileColorType::Green, TileColorType::Yellow,
                                     TileColorType::Purple, TileColorType::Blue,  TileColorType::Orange};
    if (code < firstFixedCode) return;
    entry.randomColor = false;
    entry.colorSelection = code > lastColorBasedCode ? ColorSelectionMethod::Generic : ColorSelectionMethod::ColorBased;
    if (code < firstFixedCode + numTileColors) {
        entry.spawnColor = fixedColors.at(code - firstFixedCode);
    } else if (code >= firstSlotCode && code < firstSlotCode + numTileColors) {
        entry.genericColor = static_cast<GenericColorType>(code - firstSlotCode);
    }
}

}  // namespace

std::vector<std::string> LayoutValue::GetRandomValues(std::string_view value) {
    return IsChoice(value) ? LevelText::Split(value, "(|)") : std::vector{std::string(value)};
}

LayoutValue LayoutValue::GetRandomTileValue(std::string_view value) {
    if (!IsChoice(value)) return {LevelText::ReadInt(value)};
    const std::vector<std::string> alternatives = GetRandomValues(value);
    if (alternatives.empty()) throw LevelFormatError(fmt::format("the choice '{}' has no alternatives", value));
    return {LevelText::ReadInt(Random::Pick(alternatives))};
}

// An alternative that means "no tile" adds nothing, so the list can be shorter than the choice, or
// empty.
std::vector<RuleEntry> LayoutValue::GetRuleEntries(std::string_view value) {
    std::vector<RuleEntry> entries;
    for (const std::string& alternative : GetRandomValues(value)) {
        const std::optional<int> number = Strings::ParseInt(alternative);
        if (!number) {
            Log::Error("Error parsing rule entry: '{}'", alternative);
            entries.emplace_back();
        } else if (const std::optional<RuleEntry> entry = LayoutValue{*number}.GetRuleEntry()) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

TileSpawnType LayoutValue::GetTileSpawnType() const {
    const int code = TileCode();
    if (IsPlainTileCode(code)) return TileSpawnType::NormalTile;
    if (code == emptyTileCode) return TileSpawnType::EmptyTile;
    if (const TileCodeRow* row = LevelGrammar::FindTileCode(code)) return row->kind;
    throw LevelFormatError(fmt::format("unknown kind of tile: code {} of the value {}", code, number));
}

std::optional<RuleEntry> LayoutValue::GetRuleEntry() const {
    const TileSpawnType kind = GetTileSpawnType();
    if (kind == TileSpawnType::EmptyTile) return std::nullopt;
    RuleEntry entry(kind);
    const TileCodeRow* row = LevelGrammar::FindTileCode(TileCode());
    // Must come before ApplyColorCode, which may switch the random colour off. A plain code may
    // have no row and then counts as coloured.
    entry.randomColor = !(row && row->isColorless);
    ApplyColorCode(ColorCode(), entry);
    return entry;
}
