/*
 * Cuts a level's texts into three grids of cell texts and lists of win items and specials, then
 * answers questions about them. The constructor does the cutting once; the const queries read
 * numbers out of the stored texts each time they are called. Most layout questions go through
 * GetCellValue and ValuePart to LayoutValue, which decodes the digits. Queries that draw a cell
 * can differ from call to call where the layout holds a choice. Tile kinds and asset bundles are
 * gathered from the grids and the specials together, by way of LevelGrammar.
 */
#include "board/level_text/LevelData.h"

#include <algorithm>

#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

namespace {

/// The part after the special, as the text's first two pieces between runs of '+' give it: read without copying, since
/// the board asks it of every cell many times while a level is checked and built.
std::string_view ValuePart(std::string_view cellText) {
    const std::string_view text = Strings::Trim(cellText);
    const auto pieceFrom = [text](size_t from) {
        const size_t start = text.find_first_not_of('+', from);
        if (start == std::string_view::npos) return std::pair{std::string_view(), start};
        const size_t end = text.find('+', start);
        return std::pair{text.substr(start, end - start), end};
    };
    // "1A+20300" gives the first piece "1A", ending at 2, and then "20300". Without a '+' after
    // the first piece the end is npos and that piece is the value. A third piece is ignored.
    const auto [first, end] = pieceFrom(0);
    if (end == std::string_view::npos) return first;
    const std::string_view second = pieceFrom(end).first;
    // Only the default view made for a missing piece has null data, so "300+" falls back to "300".
    // Nothing is copied: the result is valid only as long as the text it was cut from.
    return second.data() ? second : first;
}

void AddKindsNamedBy(std::string_view value, std::set<TileSpawnType>& kinds) {
    for (const std::string& alternative : LayoutValue::GetRandomValues(value)) {
        const std::optional<int> number = Strings::ParseInt(alternative);
        // Asks the grammar directly and not GetTileSpawnType, which would throw for an unknown
        // code. Words that are no number, and codes without a row, add nothing.
        if (const TileCodeRow* row = number ? LevelGrammar::FindTileCode(LayoutValue{*number}.TileCode()) : nullptr) {
            kinds.insert(row->kind);
        }
    }
}

}  // namespace

LevelData::LevelData(LevelTexts levelTexts) : texts(std::move(levelTexts)) {
    // Each of these three calls overwrites numRows and numColumns, so the eligible spawners must
    // stay last for the board to take its size from them. Within a grid, the last row sets the
    // number of columns.
    cellValues = ExtractValuesFromList(texts.layout);
    tileSpawners = ExtractValuesFromList(texts.spawners);
    eligibleSpawners = ExtractValuesFromList(texts.eligibleSpawners);
    winItems = LevelText::Split(texts.win, ";");
    for (const std::string& special : LevelText::Split(texts.specials, ";")) {
        specialObjects.push_back(Token::SplitSpecialObjectString(special));
    }
}

LevelData::Grid LevelData::ExtractValuesFromList(std::string_view source) {
    Grid grid;
    for (const std::string& row : LevelText::Split(source, ";")) {
        grid.push_back(LevelText::Split(row, ","));
        numColumns = static_cast<int>(grid.back().size());
    }
    numRows = static_cast<int>(grid.size());
    return grid;
}

std::vector<BoardCoord> LevelData::Positions() const {
    std::vector<BoardCoord> positions;
    for (int row = 0; row < numRows; ++row) {
        for (int col = 0; col < numColumns; ++col) positions.push_back({row, col});
    }
    return positions;
}

int LevelData::MaxNumColors() const { return LevelText::ReadInt(texts.maxColors); }

const LevelData::Grid& LevelData::GridOf(CellValueType grid) const {
    if (grid == CellValueType::BoardLayout) return cellValues;
    return grid == CellValueType::TileSpawner ? tileSpawners : eligibleSpawners;
}

bool LevelData::HasCell(BoardCoord cell, CellValueType grid) const {
    const Grid& rows = GridOf(grid);
    // Measures the very row that is asked for, so grids of different sizes and rows of uneven
    // length can be queried. The row test must come first, because it guards the index into rows.
    return cell.row >= 0 && cell.row < std::ssize(rows) && cell.col >= 0 && cell.col < std::ssize(rows[cell.row]);
}

std::string_view LevelData::GetCellValue(BoardCoord cell, CellValueType grid) const {
    return HasCell(cell, grid) ? Strings::Trim(GridOf(grid)[cell.row][cell.col]) : "0";
}

std::string LevelData::GetCellBoardPieceAndTileValue(BoardCoord cell, CellValueType grid) const {
    return std::string(ValuePart(GetCellValue(cell, grid)));
}

std::string LevelData::GetCellSpecialValue(BoardCoord cell, CellValueType grid) const {
    const std::vector<std::string> pieces = LevelText::Split(GetCellValue(cell, grid), "+");
    return pieces.size() > 1 ? pieces[0] : std::string();
}

bool LevelData::IsEmptyBoardPiece(BoardCoord cell) const {
    const std::string_view value = ValuePart(GetCellValue(cell, CellValueType::BoardLayout));
    // A choice is never a hole here, even if one of its alternatives is. The test for it must come
    // first, since a text with brackets is no single integer. Off the grid the value is "0", which
    // counts as a hole.
    return !LayoutValue::IsChoice(value) && LayoutValue{LevelText::ReadInt(value)}.IsHole();
}

bool LevelData::AllowTileFalling(BoardCoord cell) const {
    const std::string_view value = ValuePart(GetCellValue(cell, CellValueType::BoardLayout));
    // An open hole such as 0 lets tiles through, and so does a place off the grid. 100008 leaves 8
    // after the modulo and blocks them; the kind and layer digits play no part.
    return LayoutValue::IsChoice(value) || !LayoutValue{LevelText::ReadInt(value)}.IsClosedHole();
}

LayoutCell LevelData::DrawLayoutCell(BoardCoord cell) const {
    return {cell, LayoutValue::GetRandomTileValue(GetCellBoardPieceAndTileValue(cell, CellValueType::BoardLayout)),
            GetCellSpecialValue(cell, CellValueType::BoardLayout)};
}

std::vector<LayoutValue> LevelData::PossibleValues(BoardCoord cell) const {
    std::vector<LayoutValue> values;
    if (!cell.IsValid(numColumns, numRows) || IsEmptyBoardPiece(cell)) return values;
    const std::string_view text = ValuePart(GetCellValue(cell, CellValueType::BoardLayout));
    if (!LayoutValue::IsChoice(text)) {
        values.push_back({LevelText::ReadInt(text)});
        return values;
    }
    // Alternatives are not filtered: "(300|0)" gives both 300 and 0, so a caller may meet a hole
    // among the values.
    for (const std::string& alternative : LayoutValue::GetRandomValues(text)) {
        values.push_back({LevelText::ReadInt(alternative)});
    }
    return values;
}

std::string LevelData::GetTileSpawner(BoardCoord cell) const {
    return GetCellBoardPieceAndTileValue(cell, CellValueType::TileSpawner);
}

std::string LevelData::GetTileSpawnerSpecialValue(BoardCoord cell) const {
    return GetCellSpecialValue(cell, CellValueType::TileSpawner);
}

std::string_view LevelData::GetEligibleSpawner(BoardCoord cell) const {
    if (!HasCell(cell, CellValueType::EligibleSpawner)) return "0";
    return eligibleSpawners[cell.row][cell.col];
}

std::vector<Token> LevelData::WinTokens(std::span<const std::string_view> words) const {
    std::vector<Token> tokens;
    for (const std::string& item : winItems) {
        // The first fitting word in the caller's order names the token. Where one word begins
        // another, the longer must be listed first: with "Ab" before "Abc", the item "Abc(2)" is
        // named "Ab".
        const auto word = std::ranges::find_if(words, [&](std::string_view start) { return item.starts_with(start); });
        if (word != words.end()) tokens.emplace_back(item, *word);
    }
    return tokens;
}

LevelData::VisibleBox LevelData::FindVisibleBox() const {
    // The box starts inside out, top 8 and bottom 0, so that the first visible cell pulls both
    // edges to itself. This relies on rows up to 8 and columns up to 10, the limits of the largest
    // board.
    VisibleBox box;
    for (const BoardCoord cell : Positions()) {
        if (!IsEmptyBoardPiece(cell)) {
            box.top = std::min(box.top, cell.row);
            box.bottom = std::max(box.bottom, cell.row);
            box.left = std::min(box.left, cell.col);
            box.right = std::max(box.right, cell.col);
        }
    }
    return box;
}

int LevelData::VisibleWidth() const {
    const VisibleBox box = FindVisibleBox();
    return box.right - box.left + 1;
}

int LevelData::VisibleHeight() const {
    const VisibleBox box = FindVisibleBox();
    return box.bottom - box.top + 1;
}

float LevelData::WidthOffset() const {
    // If columns 2 to 6 are visible, the width is 5 and the result is (11 - 5) / 2 - 2 = 1, which
    // moves the box to columns 3 to 7. The cast before the division keeps half cells.
    return static_cast<float>(MAX_BOARD_WIDTH - VisibleWidth()) / 2 - static_cast<float>(FindVisibleBox().left);
}

float LevelData::HeightOffset() const {
    return static_cast<float>(MAX_BOARD_HEIGHT - VisibleHeight()) / 2 - static_cast<float>(FindVisibleBox().top);
}

LevelData::LayerCount LevelData::CountNumberOfCellsOfType(const std::function<int(LayoutValue)>& layersOf) const {
    LayerCount count;
    for (const BoardCoord cell : Positions()) {
        if (IsEmptyBoardPiece(cell)) continue;
        // Drawn once, so that the test and the count see the same value. A choice is counted by
        // what this draw gave, which need not be the tile that another draw puts on the board.
        const LayoutValue value = DrawLayoutCell(cell).value;
        if (value.GetRuleEntry()) {
            const int layers = layersOf(value);
            count.total += layers;
            count.maxLayers = std::max(count.maxLayers, layers);
        }
    }
    return count;
}

int LevelData::GetNumberOfTilesForSpawnType(TileSpawnType kind) const {
    // Cells without a tile never reach this test, so asking for EmptyTile gives 0.
    return CountNumberOfCellsOfType([&](LayoutValue value) { return value.GetTileSpawnType() == kind ? 1 : 0; }).total;
}

int LevelData::GetCoinsReward() const {
    return texts.rewards.starts_with("Coins") ? Token(texts.rewards, "Coins").Int(0) : 0;
}

Ref<SceneObject> LevelData::GetAvatarPrefab() const {
    const Ref<QuillaryAssetBundleManager> bundles = QuillaryAssetBundleManager::Instance();
    const Ref<SceneObject> avatar = bundles->GetAsset<SceneObject>("Avatar_" + texts.avatar);
    return avatar ? avatar : bundles->GetAsset<SceneObject>("Avatar_Odrey");
}

std::set<TileSpawnType> LevelData::GetLevelTiles() const {
    using enum TileSpawnType;
    // These kinds belong to every level, whether or not its texts name them.
    std::set<TileSpawnType> kinds{NormalTile,       BombTile,     ColorBombTile,     RowDestroyTile, ColumnDestroyTile,
                                  CrossDestroyTile, TimeBombTile, TimeColorBombTile, EmptyTile};
    for (const Grid* grid : {&cellValues, &tileSpawners, &eligibleSpawners}) {
        for (const std::vector<std::string>& row : *grid) {
            for (const std::string& cell : row) AddKindsNamedBy(ValuePart(cell), kinds);
        }
    }
    for (const Token& special : specialObjects) {
        // A special without a controller row is passed over. Otherwise the row gives its fixed
        // kinds, and tilesNamed adds those that depend on this item's arguments.
        if (const ControllerRow* row = LevelGrammar::FindController(special.Name())) {
            kinds.insert(row->tiles.begin(), row->tiles.end());
            if (row->tilesNamed) std::ranges::copy(row->tilesNamed(special), std::inserter(kinds, kinds.end()));
        }
    }
    return kinds;
}

std::set<std::string> LevelData::GetLevelAssetBundles() const {
    std::set<std::string> bundles{TileCodeRow{}.bundle};
    for (const TileSpawnType kind : GetLevelTiles()) {
        // FindTileKind gives the first row registered for a kind, so rows that share a kind need
        // the same bundle for it to be loaded. A kind without a row adds none.
        if (const TileCodeRow* row = LevelGrammar::FindTileKind(kind)) bundles.insert(row->bundle);
    }
    return bundles;
}
