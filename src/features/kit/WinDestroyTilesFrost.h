#pragma once

#include "board/goals/WinScore.h"

class LayeredBoardPiece;

/// The goal of clearing every layer of frost that the board starts with.
class WinDestroyTilesFrost : public WinScore {
public:
    // Both count layers, not cells. Until the cells have started they go by the level's text.
    int FrostedBoardPiecesCount() const { return frostedBoardPiecesCount.value_or(initialFrostedBoardPiecesCount); }
    int TotalFrostedBoardPieces() const { return totalFrostedBoardPieces.value_or(initialFrostedBoardPiecesCount); }
    bool FrostDestroyed() const { return FrostedBoardPiecesCount() <= 0; }

    bool Check() override { return IsMet(); }
    int CalculateObjectiveProgress() const override;
    /// In spite of its name, the layers cleared so far.
    int GetObjectivesLeft() const override {
        return std::max(0, TotalFrostedBoardPieces() - FrostedBoardPiecesCount());
    }
    bool IsTargetTile(const NormalTile& tile) const override;

    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override;
    std::string GetShortObjectiveString(const AbstractLoseCondition&) const override { return "unused"; }
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Frost"; }

    bool IsCompleted(int /*index*/) const override { return IsMet(); }
    AssetRef<Sprite> GetThumbnail(int index) const override;
    AssetRef<Sprite> GetObjectiveTrailThumbnail(int layerIndex) const override;
    bool HasFrostTrails() const override { return true; }
    std::string GetNumberLeft(int index) const override;
    int GetNumberTotal(int /*index*/) const override { return TotalFrostedBoardPieces(); }

protected:
    void OnWake() override;
    /// For frost that features bring during play: layers added to a cell after it started then count, into the
    /// layers left and the total both, and the goal is met only once some frost has been on the board.
    virtual bool CountsLayersAddedInPlay() const { return false; }

private:
    bool IsMet() const { return FrostDestroyed() && (!CountsLayersAddedInPlay() || TotalFrostedBoardPieces() > 0); }
    void ActionOnFrostCreate(LayeredBoardPiece& boardPiece);
    void ActionOnFrostAdded(LayeredBoardPiece& boardPiece);
    void ActionOnFrostDissapear(LayeredBoardPiece& boardPiece);

    std::optional<int> frostedBoardPiecesCount;
    std::optional<int> totalFrostedBoardPieces;
    int initialFrostedBoardPiecesCount = 0;
    int highestNumLayer = 1;
};
