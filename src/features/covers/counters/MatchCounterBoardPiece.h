#pragma once

#include "board/grid/BrimoraBoardPiece.h"

/// A cell that counts the tiles destroyed on it up to a limit, and tells of each count and of reaching the limit.
class MatchCounterBoardPiece : public BrimoraBoardPiece {
public:
    static void Describe(TypeBuilder<MatchCounterBoardPiece>& type);

    static inline Event<MatchCounterBoardPiece&> OnMatchCounterBoardPieceInit;
    static inline Event<MatchCounterBoardPiece&> OnNewMatch;
    static inline Event<MatchCounterBoardPiece&> OnMatchesLimitReached;

    int MatchesLimit() const { return matchesLimit; }
    int MatchesCount() const { return matchesCount; }

    void InitComponent(Match3BoardRenderer& renderer) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void RaiseOnMatchCounterBoardPieceInit() { OnMatchCounterBoardPieceInit.Raise(*this); }
    virtual void RaiseOnNewMatch(Match3Tile& /*tile*/) { OnNewMatch.Raise(*this); }
    virtual void RaiseOnMatchesLimitReached() { OnMatchesLimitReached.Raise(*this); }
    virtual bool IgnoresMatchesAfterLimitReached() const { return true; }
    /// Covers that only lose a layer, or are not themselves gems, are not counted.
    virtual bool IgnoreMatchedTile(const NormalTile* tile) const;
    virtual void HandleOnTileDestroyed(Match3BoardPiece& sender, NormalTile& tile) { PieceReached(sender, tile); }
    virtual void PieceReached(Match3BoardPiece& sender, NormalTile& tile);
    virtual void AddMatch();

    /// At this count the cell is full.
    int matchesLimit = 3;
    int matchesCount = 0;
};
