#pragma once

#include <optional>

#include "board/turn/Holds.h"
#include "engine/world/Component.h"
#include "engine/world/Routine.h"
#include "features/kit/OrthogonalTileSides.h"

class FireworksWheelTile;
class FireworksWheelTileAnimator;
class FireworksWheelTileDirectionChooser;
class Match3BoardPiece;
class NormalTile;

/// Runs a wheel's spin: it rolls away from the side it was hit from, turns back at edges, holes, blockers and other
/// wheels, and lands in a cell once it has gone far enough. The board counts as unsettled until it has landed.
class FireworksWheelTileSpinningController : public Component {
public:
    static void Describe(TypeBuilder<FireworksWheelTileSpinningController>& /*type*/) {}

    /// Refused while the wheel may not spin, already spins, has not started, or stands over a hole.
    void StartSpinning();
    Routine StartSpinningTask();
    Routine ChangeSpinningRelatedProperties(bool isFireworksWheelSpinning);
    Routine MoveSpinningTile();
    Routine StopQuicklyAndRestart();

    /// The cell under a point of the board's space; none off the board.
    static Ref<Match3BoardPiece> GetHoveredBoardPiece(Vec3 position);
    void UpdateHoverPiece();
    bool IsGettingOutOfBoard(bool emptyIsOutOfBoard) const;
    bool IsLeavingBoardPieceEntirely() const;
    float GetDistanceFromHoveredBoardPiece() const;
    Vec3 GetMovingDirectionFromHitDirection() const;
    void ChangeDirection();
    void StopSpinning();
    bool CanStopHere() const;
    /// Gives back the board's hold and the cell's block, when it has them.
    void ReleaseHolds();

    Ref<FireworksWheelTile> owner;
    FireworksWheelTileAnimator* animationController = nullptr;
    const FireworksWheelTileDirectionChooser* directionController = nullptr;
    Ref<SceneObject> cachedTransform;
    int maxBounces = 3;
    int minTilesToMoveTotal = 3;
    int minTilesToMoveAfterBounce = 2;
    float spinMovingSpeed = 4;
    bool canSpin = true;
    OrthogonalTileSides hitDirection = OrthogonalTileSides::None;
    bool isSpinning = false;
    bool isStoppingSpinning = false;
    Vec3 spinMovingDirection{0};
    Ref<Match3BoardPiece> hoveredBoardPiece;
    /// The tile of the cell that a quick restart begins over, which the wheel leaves alone on its way out.
    Ref<NormalTile> ignoredTile;
    bool shouldChangeDirectionFromExternalSources = false;
    int numBounces = 0;
    int numMovedBoardPieces = 0;
    int numMovedBoardPiecesAfterBounce = 0;
    float triggerDelay = 0.5f;
    float currentTriggerDelay = 0.5f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    float ContactRadius() const;
    /// A cell beside the hovered one where the wheel may land, for when the tile under it will not go.
    Ref<Match3BoardPiece> FindCellAside() const;
    Routine RollAside(Ref<Match3BoardPiece> cell);

    bool hasStarted = false;
    // What a spin holds, each given back exactly once.
    std::optional<BoardHold> boardHold;
    std::optional<CellBlock> cellBlock;
};
