#pragma once

#include "board/grid/Match3BoardPiece.h"

/// The kinds of tile that an exit can let out, as the bits of its mask.
enum DropperType { SimpleDropper = 1, CollectibleDropper = 2, LifeDropper = 4 };

/// Makes the cell beside it an exit, through which drop tiles and trolls leave the board.
class DropperBehaviour : public Component {
public:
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

    bool canDrop = true;
    Ref<Match3BoardPiece> boardPiece;
    Ref<SceneObject> dropTileIndicator;
    /// Moves since the last troll left.
    int moveCounter = 0;
};

/// Marks a spawner that lets in other tiles than plain ones.
class SpawnDropperIndicator : public Component {
private:
    void OnWake() override;
};
