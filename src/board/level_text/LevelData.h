#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_text/LayoutValue.h"
#include "board/level_text/Token.h"

/// The attributes of one row of the level table, as written.
struct LevelTexts {
    /// What error messages call the level.
    std::string name = {};
    std::string layout = {};
    std::string spawners = {};
    std::string eligibleSpawners = {};
    std::string maxColors = {};
    std::string win = {};
    std::string lose = {};
    std::string rewards = {};
    std::string specials = {};
    std::string avatar = {};
    std::string powerupsMatchGoal = {};
};

/// One level, cut into grids and tokens; numbers are read on demand, so `LevelValidator` sees a level first.
class LevelData {
public:
    static constexpr int MAX_BOARD_WIDTH = 11;
    static constexpr int MAX_BOARD_HEIGHT = 9;

    enum class CellValueType { BoardLayout, TileSpawner, EligibleSpawner };

    struct LayerCount {
        int total = 0;
        /// The most in any one cell, and at least 1.
        int maxLayers = 1;
    };

    explicit LevelData(LevelTexts texts);

    const LevelTexts& Texts() const { return texts; }
    /// The board has the size of the eligible-spawner grid.
    int NumRows() const { return numRows; }
    int NumColumns() const { return numColumns; }
    /// Every cell of the board, row by row.
    std::vector<BoardCoord> Positions() const;
    int MaxNumColors() const;

    bool HasCell(BoardCoord cell, CellValueType grid) const;
    /// The cell's whole text, trimmed; "0" outside the grid.
    std::string_view GetCellValue(BoardCoord cell, CellValueType grid) const;
    /// What follows the '+', or all of a cell that has none.
    std::string GetCellBoardPieceAndTileValue(BoardCoord cell, CellValueType grid) const;
    /// What stands before the '+'.
    std::string GetCellSpecialValue(BoardCoord cell, CellValueType grid) const;

    bool IsEmptyBoardPiece(BoardCoord cell) const;
    bool AllowTileFalling(BoardCoord cell) const;
    /// Draws the cell's choice afresh on every call.
    LayoutCell DrawLayoutCell(BoardCoord cell) const;
    /// All that the cell may be drawn as; nothing for a hole, or off the board.
    std::vector<LayoutValue> PossibleValues(BoardCoord cell) const;
    std::string GetTileSpawner(BoardCoord cell) const;
    std::string GetTileSpawnerSpecialValue(BoardCoord cell) const;
    std::string_view GetEligibleSpawner(BoardCoord cell) const;

    const std::vector<std::string>& WinItems() const { return winItems; }
    /// The items of "win" that start with one of the words, in their order; each token is named by its word.
    std::vector<Token> WinTokens(std::span<const std::string_view> words) const;
    const std::vector<Token>& SpecialObjects() const { return specialObjects; }

    /// The size, in cells, of the box around everything that is no hole.
    int VisibleWidth() const;
    int VisibleHeight() const;
    /// How many cells the visible box must move right, and down, to sit in the middle of the frame.
    float WidthOffset() const;
    float HeightOffset() const;

    /// Sums what `layersOf` finds in each cell of the layout.
    LayerCount CountNumberOfCellsOfType(const std::function<int(LayoutValue)>& layersOf) const;
    int GetNumberOfTilesForSpawnType(TileSpawnType kind) const;
    /// The snow layers that a layout cell's tile code gives, one less than the code.
    int GetLayersSnow(int idxColumn, int idxRow) const {
        return DrawLayoutCell({idxRow, idxColumn}).value.TileCode() - 1;
    }
    int GetCoinsReward() const;
    /// The template of the level's character, or of the default one if there is none such.
    Ref<SceneObject> GetAvatarPrefab() const;
    /// Whether the boosters brought into the level take the goal's colours or the other ones.
    bool PowerupsMatchGoal() const { return texts.powerupsMatchGoal != "FALSE"; }

    std::set<TileSpawnType> GetLevelTiles() const;
    std::set<std::string> GetLevelAssetBundles() const;

private:
    using Grid = std::vector<std::vector<std::string>>;

    struct VisibleBox {
        int top = MAX_BOARD_HEIGHT - 1;
        int bottom = 0;
        int left = MAX_BOARD_WIDTH - 1;
        int right = 0;
    };

    Grid ExtractValuesFromList(std::string_view source);
    const Grid& GridOf(CellValueType grid) const;
    VisibleBox FindVisibleBox() const;

    LevelTexts texts;
    int numRows = 0;
    int numColumns = 0;
    Grid cellValues;
    Grid tileSpawners;
    Grid eligibleSpawners;
    std::vector<std::string> winItems;
    std::vector<Token> specialObjects;
};
