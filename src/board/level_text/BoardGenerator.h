#pragma once

#include "board/level_text/LevelGrammar.h"

/// Makes the cells, spawners and controllers that a validated level describes.
class BoardGenerator {
public:
    BoardGenerator(const LevelData& level, Match3BoardRenderer& renderer) : build{level, renderer, {}} {}

    /// Leaves each cell with the rule for its first tile; the renderer links the cells and runs the rules.
    void GenerateBoard();

private:
    Match3BoardPiece& SpawnHole(BoardCoord position);
    Match3BoardPiece& SpawnCell(const LayoutCell& cell);
    void SetUpFirstTile(Match3BoardPiece& piece, const LayoutCell& cell);
    void AddEligibleList(Match3BoardPiece& piece);
    void AddTileSpawner(Match3BoardPiece& piece);
    void SpawnSpecialController(const Token& special);
    void CentreBoard();

    BoardBuild build;
};
