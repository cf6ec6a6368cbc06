#pragma once

#include "features/covers/belts/ConveyorBeltBoardPiece.h"

/// Has all the level's belts step once for each move spent, when everything else on the board has had its turn.
class ConveyorBeltController : public Component {
public:
    void RegisterConveyorBeltBoardPiece(ConveyorBeltBoardPiece& belt) { conveyorBeltBoardPieces.emplace_back(belt); }

private:
    void OnWake() override;
    void HandleNewMove() { newMoveDone = true; }
    void HandleCascade() { ResetBelts(); }
    void HandleStableBoard();
    void HandlePostStableBoardComplete();
    void ResetBelts();
    Routine TryMoveConveyorBelt();

    std::vector<Ref<ConveyorBeltBoardPiece>> conveyorBeltBoardPieces;
    bool newMoveDone = false;
};
