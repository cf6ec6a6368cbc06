#pragma once

#include "board/boosters/BasicItem.h"
#include "board/input/BoardPieceTouchController.h"

class TileSwitchInput;

/// The hammer: waits for the player to pick a cell, and breaks its tile or else a layer of the cell.
class IcePick : public BasicItem {
public:
    using ValidateDelegate = std::function<bool(const Match3BoardPiece&)>;

    static void Describe(TypeBuilder<IcePick>& type);
    /// If set, only the cells that it answers true for can be picked.
    static ValidateDelegate& InputFilter();
    static bool IsValid(const Match3BoardPiece& piece);

    std::string ItemName() const override { return "IcePick"; }
    void StartUsingItem(Match3BoardGameLogic& logic) override;
    void CancelUsingItem() override;

private:
    void OnDestroy() override;
    void DoItem() override;
    void OnNewBoardPieceSelected(Match3BoardPiece& piece, const CustomInput::TouchInfo& touch);
    void StopPicking();
    void ReleaseDrag();

    Ref<BoardPieceTouchController> touchController;
    Ref<Match3BoardPiece> selectedBoardPiece;
    Ref<NormalTile> tileToDestroy;
    /// Set for as long as the hammer holds its drag lock.
    Ref<TileSwitchInput> lockedInput;
};
