#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class FrimblesCarrotBagRenderer;
class FrimblesCarrotTile;

/// A basket of carrots that is never destroyed: each match beside it and each blast sends creatures out to lay its
/// carrots on the board.
class FrimblesCarrotBagTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<FrimblesCarrotBagTile>& type);

    static inline Event<FrimblesCarrotBagTile&> OnFrimblesCarrotBagMatched;

    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    /// Lines and blasts take it into their sweep, and their destroy reaches `PreDestroy`.
    bool Freeze() override { return true; }

    /// Those of its carrots that are still on the board.
    int NumCarrotsOut();

    std::vector<Ref<FrimblesCarrotTile>> carrotsFromBasket;
    bool isSpawning = false;
    Ref<FrimblesCarrotBagRenderer> basketRenderer;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& neighborPiece,
                                     NormalTile& neighborTile);

    Ref<NeighbourMatchesListener> neighbourListener;
};
