#pragma once

#include "board/grid/BoardData.h"

enum class PowerupArrangement { Random, Adjacent };

/// The boosters that the player brings into a level and that are not on the board yet.
struct PowerupSelection {
    int powerColorBomb = 0;
    /// Each is one row destroyer and one column destroyer.
    int powerDirectional = 0;
    int powerBomb = 0;
    // `None` leaves the colour to the tile that is replaced.
    TileColorType powerDirectionalColor1 = TileColorType::None;
    TileColorType powerDirectionalColor2 = TileColorType::None;
    TileColorType powerBombColor = TileColorType::None;
    PowerupArrangement powerupArrangement = PowerupArrangement::Random;

    TileColorType PowerBombColorSelected() const { return powerBomb > 0 ? powerBombColor : TileColorType::None; }
    TileColorType PowerDirectionalColor1Selected() const {
        return powerDirectional > 0 ? powerDirectionalColor1 : TileColorType::None;
    }
    TileColorType PowerDirectionalColor2Selected() const {
        return powerDirectional > 0 ? powerDirectionalColor2 : TileColorType::None;
    }
};

/// Puts the player's boosters on the board in place of plain tiles, where they can be used at once.
class PowerupPlacer {
public:
    /// The running level's selection.
    static const PowerupSelection& Waiting();

    /// Places and pays for as many as there is room for, and returns them in that order.
    TileList AddPowerUps();

    /// Keeps boosters off the cells of a swap that a tutorial teaches, and off the runs it would make.
    void DetermineTutorialTiles(Match3BoardPiece& stepPieceToMove, Match3BoardPiece& stepPieceToMoveDestination);
    void ClearTutorialTiles() { invalidPowerupTutorialPieces.clear(); }

    /// Set this before the board is built: the board is then made to have a place for each colour.
    PowerupSelection selection;

private:
    bool IsKeptForTutorial(const Ref<Match3BoardPiece>& cell) const;
    void PlaceDirectionalPair();
    void GeneratePowerUp(TileSpawnType kind, TileColorType color, const Ref<NormalTile>& directionalTile = {});
    Ref<Match3BoardPiece> FindAdjacentCell() const;
    Ref<Match3BoardPiece> FindNonAdjacentCell(TileSpawnType kind, TileColorType color,
                                              const Ref<NormalTile>& directionalTile) const;
    Ref<Match3BoardPiece> FindCellOfColor(TileColorType color) const;
    void SpawnTile(const Ref<Match3BoardPiece>& cell, TileSpawnType kind, TileColorType color);

    CellList invalidPowerupTutorialPieces;
    /// The cells that may still get a booster.
    CellList allNormalBoardPieces;
    TileList placed;
};
