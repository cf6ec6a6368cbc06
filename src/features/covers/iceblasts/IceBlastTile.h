#pragma once

#include "board/turn/NeighbourMatchesListener.h"

/// A frozen spring that a match beside it or a hit sets off: a burst of cold sweeps the cells around it, destroys
/// their tiles and leaves snow. It never leaves the board.
class IceBlastTile : public NormalTile {
public:
    static void Describe(TypeBuilder<IceBlastTile>& type);

    /// Each time a blast is set off.
    static inline Event<IceBlastTile&> OnIceBlastHit;

    /// The eight cells around and the four two cells away in a straight line, as far as they exist.
    static CellList FindBoardPiecesInDiamond(const Match3BoardPiece& startBoardPiece);

    const CellList& OwnedBoardPieces() const { return ownedBoardPieces; }
    int OwnedEffects() const { return ownedEffects; }
    bool IsActive() const { return isActive; }
    void RaiseOnIceBlastHit() { OnIceBlastHit.Raise(*this); }

    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    bool Freeze() override { return !IsDestroying(); }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// Its goal goes by `OnIceBlastHit`.
    bool CountsForGoals() const override { return false; }

private:
    friend class IceBlastEffect;

    void OnWake() override;
    void OnDestroy() override;

    void RegisterNeighborBoardPieces(bool subscribe);
    void OnNeighborDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& sender, NormalTile& neighbor);
    void SetOff();
    void BlockTilesInDiamond();
    void UnblockTiles();
    void OnEndGamePending(const std::string& eventName);
    void DeactivateIceBlastTile();
    void OnAcceptOffer();

    int maxSnowLayersAllowed = 3;
    float boardPieceColliderSize = 1.2f;
    Ref<SceneObject> iceBlastEffectTemplate;
    int numOfMaxEffects = 2;

    CellList ownedBoardPieces;
    std::vector<Ref<NormalTile>> blockedTiles;
    int ownedEffects = 0;
    bool isActive = true;
    Ref<NeighbourMatchesListener> neighbours;
};
