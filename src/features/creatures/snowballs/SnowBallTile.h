#pragma once

#include <optional>

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/Holds.h"
#include "board/turn/NeighbourMatchesListener.h"

class SnowBallTileRenderer;

/// A ball of snow that takes two hits; the second breaks it and sends moves to the player.
class SnowBallTile : public BrimoraNormalTile {
public:
    static constexpr int EXTRA_MOVES = 2;

    static void Describe(TypeBuilder<SnowBallTile>& type);

    static inline Event<SnowBallTile&> OnSnowBallTileCreated;
    /// As the breaking hit is accepted.
    static inline Event<SnowBallTile&> OnSnowBallTilePreDestroyed;
    /// As its removal starts.
    static inline Event<SnowBallTile&> OnSnowBallTileDestroyed;

    int CountMatches() const { return countMatches; }

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Lines and blasts take it into their sweep; it shows no ice.
    bool Freeze() override { return !IsDestroying(); }
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void RaiseEventTileMovingChanged() override;

    int matchesToDestroy = 2;
    /// Where its snow flies when it breaks; the controller sets it.
    Vec3 snowBallTargetPosition{0};

private:
    /// Counts the hit, and answers whether it breaks the ball; once the level is won it never breaks.
    bool TileMustBeDestroyed();
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void FinishBreak();

    int countMatches = 0;
    Ref<NeighbourMatchesListener> neighbourListener;
    Ref<SnowBallTileRenderer> snowBallRenderer;
    /// From the break until its snow has landed.
    std::optional<BoardHold> breakHold;
};
