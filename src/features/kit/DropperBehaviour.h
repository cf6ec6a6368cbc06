#pragma once

#include <string>

#include "board/grid/Match3BoardPiece.h"

/// The kinds of tile that an exit can let out, as the bits of its mask.
enum DropperType { SimpleDropper = 1, CollectibleDropper = 2, LifeDropper = 4 };

/// Makes the cell beside it an exit, through which the tiles whose `ExitKinds` it lets out leave the board.
class DropperBehaviour : public Component {
public:
    static void Describe(TypeBuilder<DropperBehaviour>& type);

    bool CanDrop() const { return canDrop; }
    /// Opening it lets out at once whatever stands on it.
    void SetCanDrop(bool value);
    void RemoveIndicator();

    /// A set of `DropperType`s: the kinds let out now, and those that a reset goes back to.
    int dropperTypeMask = SimpleDropper;
    int startLevelDropMask = SimpleDropper;

private:
    void OnWake() override;
    void OnTileChanged(Match3BoardPiece& sender, Ref<NormalTile> tile);
    void HandleOnPostStableBoard();
    void HandleOnNewMove() { ++moveCounter; }

    bool visualIndicator = true;
    bool canDrop = true;
    Ref<Match3BoardPiece> boardPiece;
    std::string dropTileIndicatorResourcePath = "Droptile_Indicator";
    Vec3 dropTileIndicatorLocalPosition{0, -0.5f, -10};
    Ref<SceneObject> dropTileIndicator;
    std::string dropTileMaskPath = "DropTileMask";
    /// In vertical tile distances from the cell.
    Vec3 maskOffset{0, -1.12f, -5};
    /// Moves since the last troll left.
    int moveCounter = 0;
};

/// Marks a spawner that lets in other tiles than plain ones.
class SpawnDropperIndicator : public Component {
public:
    static void Describe(TypeBuilder<SpawnDropperIndicator>& type);

private:
    void OnWake() override;

    std::string dropTileIndicatorResourcePath = "Droptile_Indicator";
    Vec3 dropTileIndicatorLocalPosition{0, 0.5551692f, -10};
};
