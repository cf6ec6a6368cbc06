#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class Material;

/// A leaf that a rose spreads: it blocks its cell, withers a stage with each move, and goes at once with a match
/// beside it or a hit.
class RoseLeafTile : public NormalTile {
public:
    static void Describe(TypeBuilder<RoseLeafTile>& type);

    /// At each move that it withers with.
    static inline Event<RoseLeafTile&> OnRoseLeafTileWither;
    /// As it goes, whatever the cause.
    static inline Event<RoseLeafTile&> OnRoseLeafTileDestroy;

    int HP() const { return currentHP; }
    /// At 0 the leaf goes; once gone it takes no more writes.
    void SetHP(int value);
    int MaxHP() const { return maxHP; }
    /// Points it away from the rose that lies at the neighbour index's opposite.
    void RotateAccordingToNeighborIndex(int index);
    void RegisterEvents(bool listen);
    void FadeLeaf();
    void SpawnRoseLeafWitherEffect() {}

    void InitComponent() override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void RaiseEventTileMovingChanged() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    bool Freeze() override;
    void UpdateMaterial() override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine Wither();
    void DestroyRoseLeaf();
    void SpawnRoseLeafHitEffect();
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& sender, NormalTile& neighbor);
    void RaiseOnRoseLeafTileWither() { OnRoseLeafTileWither.Raise(*this); }
    void RaiseOnRoseLeafTileDestroy() { OnRoseLeafTileDestroy.Raise(*this); }

    int currentHP = 0;
    int maxHP = 3;
    CellList neighborsList;
    /// By stages withered.
    std::vector<AssetRef<Material>> materialArray;
    std::vector<AssetRef<Material>> materialArrayFreeze;
    Ref<SceneObject> hitEffect;
    Ref<NeighbourMatchesListener> neighbours;
    bool isListeningToMoves = false;
};
