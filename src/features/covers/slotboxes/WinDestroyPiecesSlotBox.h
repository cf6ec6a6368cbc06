/*
 * Presents the slot box goal to the rest of the game: the inherited list of pairs supplies its
 * counts and totals, and an event from the start boxes moves it on.
 */
#pragma once

#include "board/goals/WinDestroyBoardPieces.h"

class SlotBoxBoardPiece;

/// The goal of filling sets of slot boxes; a set counts once, when its boxes reach the objectives.
class WinDestroyPiecesSlotBox : public WinDestroyBoardPieces {
public:
    int NumSlots() const override { return static_cast<int>(destroyBoardPieces.size()); }
    // The index must be below NumSlots(), as at() throws for anything beyond the list.
    bool IsCompleted(int index) const override { return destroyBoardPieces.at(index).IsDone(); }
    AssetRef<Sprite> GetThumbnail(int index) const override;
    std::string GetNumberLeft(int index) const override;
    int GetNumberTotal(int index) const override { return destroyBoardPieces.at(index).number; }
    std::string GetFormattedNumberLeft(int index, bool isDisplayingCurrentvalue) const override;
    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override;
    std::string GetShortObjectiveString(const AbstractLoseCondition&) const override { return GetObjectiveString(); }
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Slot boxes"; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    // Receives the start box on behalf of its whole set, so it is called per set and not per box.
    void HandleOnResetColors(SlotBoxBoardPiece& startBox);
};
