#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "features/kit/BeltCell.h"

class Renderer;

/// A cell that carries its tile on to the next belt of its loop whenever the controller has it move.
class ConveyorBeltBoardPiece : public Match3BoardPiece, public BeltCell {
public:
    enum class MoveDirection { Up = 1, Right, Down, Left };
    enum class HandleFacingDirection { Right, Left };
    enum class BoardPieceBackgroundType {
        None,
        UpperRight,
        UpperLeft,
        BottomRight,
        BottomLeft,
        StraightTop,
        StraightBottom,
        VerticalRight,
        VerticalLeft,
        BottomLeftAlt,
        BottomRightAlt,
        UpperLeftAlt,
        UpperRightAlt,
    };

    /// The pictures of the track, which are turned to make every background type.
    struct ConveyorBeltBackgroundPieces {
        static void Describe(TypeBuilder<ConveyorBeltBackgroundPieces>& type);

        AssetRef<Sprite> bottomLeftAlt;
        AssetRef<Sprite> upperRight;
        AssetRef<Sprite> straight;
    };

    static void Describe(TypeBuilder<ConveyorBeltBoardPiece>& type);
    /// From a belt to the cell that it feeds; zero for what is no direction.
    static BoardCoord StepOf(MoveDirection direction);
    static HandleFacingDirection GetRandomHandleFacingDirection();

    void InitComponent(Match3BoardRenderer& renderer) override;
    bool HasPendingAction() const override { return isStepping; }

    MoveDirection Direction() const { return direction; }
    void SetDirection(MoveDirection value);
    BoardPieceBackgroundType BoardPieceBackground() const { return boardPieceBackground; }
    void SetBoardPieceBackground(BoardPieceBackgroundType value);
    void UpdateHandleFacingDirection(HandleFacingDirection facing);

    /// All belts of a loop must move in the same frame.
    void Move() { StartRoutine(Step()); }
    /// Does nothing in mid-step, where it would lose the tile.
    void Reset();
    void EnableMask();
    void DisableMask();

private:
    void OnWake() override;
    void UpdateBoardBackground();
    void HandleTileChanged();
    void HandleSwitchStarted(NormalTile& src, NormalTile& dst);
    void HandleSwitchFinished(NormalTile& src, NormalTile& dst);

    Routine Step();
    void CheckTileCollider();
    Vec3 StepOffset() const;
    void HandOver(HandleFacingDirection facing);

    MoveDirection direction = MoveDirection::Up;
    /// The tray, which slides along under the tile and snaps back.
    Ref<SceneObject> modelTransform;
    Ref<SceneObject> handleTransform;
    Ref<SceneObject> boardBackgroundTransform;
    /// Drawn pointing up.
    Ref<SceneObject> arrowTransform;
    Ref<Renderer> maskRenderer;
    float moveTime = 0.5f;
    ConveyorBeltBackgroundPieces backgroundPieces;

    Ref<NormalTile> tileToMove;
    HandleFacingDirection handleFacingDirection = HandleFacingDirection::Right;
    BoardPieceBackgroundType boardPieceBackground = BoardPieceBackgroundType::None;
    bool hasPendingTileColliderCheck = false;
    bool isStepping = false;
    /// The belt before it is handing over.
    bool isReceiving = false;
};
