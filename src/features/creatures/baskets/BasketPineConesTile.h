/*
 * Declares a colourless tile whose footprint covers its own cell and the next one in the row. A
 * new move is only counted here, in movesAccum, and while that count is above zero the tile
 * reports a pending action, so the work owed for a move is kept apart from the event that
 * announces it. Timings and easing are public fields, while the counters and the footprint stay
 * private.
 */
#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "engine/tween/Ease.h"
#include "features/kit/TileFootprint.h"

class BasketPineConesTileRenderer;
class PineConeTile;

/// A basket two cells wide that steps along its row after each move and catches the pine cones that land above it.
class BasketPineConesTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<BasketPineConesTile>& type);

    static inline Event<BasketPineConesTile&> OnBasketPineConesMove;

    TileMoveDirection Direction() const { return direction; }
    void ChangeDirection(TileMoveDirection value) { direction = value; }
    int TilesCollected() const { return tilesCollected; }
    /// Whether to step now, in `direction`; it may turn first.
    bool UpdateBasketMoveDirection();
    bool IsLeftBasketApproaching(const Match3BoardPiece& cell) const;
    static bool CanSwitchWithTile(const NormalTile& tile);
    void Collect(PineConeTile& cone);

    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    // The value passed in is dropped, so code that recolours tiles cannot give the basket a
    // colour; this agrees with DefaultRuleEntry, which also says None.
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    bool HasPendingAction() const override { return movesAccum > 0; }

    float movementDuration = 0.4f;
    float windGustDelay = 0.25f;
    Ease easeType = Ease::InOutSine;
    float tileCollectAnimDelay = 0.2f;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // A count rather than a flag: two moves reported before the basket has acted leave 2 here
    // instead of merging into one.
    void HandleOnNewMove() { ++movesAccum; }
    void HandleOnPostStableBoard();
    void CreateAdditionalTiles();
    Routine CheckTopTileColor();
    void CatchTest();
    Routine MoveBasket();
    void RaiseOnBasketPineConesMove() { OnBasketPineConesMove.Raise(*this); }
    Ref<Match3BoardPiece> RightCell() const;

    TileMoveDirection direction = TileMoveDirection::Left;
    int movesAccum = 0;
    bool isTryingToMoveBasket = false;
    std::array<Ref<Match3BoardPiece>, 2> topsBoardPiece;
    int tilesCollected = 0;
    int collecting = 0;
    Ref<BasketPineConesTileRenderer> basketRenderer;
    // Row offset first, then column: {0, 0} is the basket's own cell and {0, 1} the one to its
    // right, so the tile's own position is its left half.
    TileFootprint footprint{{{0, 0}, {0, 1}}};
};
