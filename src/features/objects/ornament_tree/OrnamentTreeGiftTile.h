#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class OrnamentTreeGiftTileRenderer;

/// A wrapped gift that a tree throws; a match beside it or a blast opens it into a special tile.
class OrnamentTreeGiftTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<OrnamentTreeGiftTile>& type);

    /// Once for each gift, at its first hit.
    static inline Event<OrnamentTreeGiftTile&> OnOrnamentTreeGiftTileMatched;

    /// Marks it to be opened, and says so.
    void PreSpawnCandidate();
    void PlayAnim();
    Ref<SceneObject> DestroyEffect() const;
    bool MustBeDestroyed() const { return mustBeDestroyed; }

    /// The board never destroys it: the controller opens it.
    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// A blast hits a waiting gift once, with no ice.
    bool Freeze() override { return !IsDestroying() && !mustBeDestroyed; }
    bool CountsForGoals() const override { return false; }

    Ref<OrnamentTreeGiftTileRenderer> ornamentTreeGiftTileRenderer;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);

    Ref<NeighbourMatchesListener> neighbourListener;
    bool mustBeDestroyed = false;
};
