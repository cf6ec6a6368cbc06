#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class FrimblesCarrotRenderer;

/// A carrot laid on the board from a basket; a match beside it or a blast collects it for the carrot goal.
class FrimblesCarrotTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<FrimblesCarrotTile>& type);

    static inline Event<FrimblesCarrotTile&> OnFrimblyCarrotInitialized;
    static inline Event<FrimblesCarrotTile&> OnFrimblyCarrotDestroyed;

    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    bool Freeze() override { return !IsDestroying(); }

    Ref<FrimblesCarrotRenderer> frimblesCarrotRenderer;

protected:
    void OnDestroy() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& neighborPiece,
                                     NormalTile& neighborTile);

    Ref<NeighbourMatchesListener> neighbourListener;
};
