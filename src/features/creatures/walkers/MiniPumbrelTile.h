#pragma once

#include <array>
#include <optional>

#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Holds.h"
#include "board/turn/NeighbourMatchesListener.h"

/// A small walker that climbs the board a cell after each move, left, up or right, and never falls; at the top it
/// leaves, and leaves snow behind.
class MiniPumbrelTile : public NormalTile {
public:
    NAMED_MEMBER_ENUM(MoveDirections, Left, Top, Right, Count);
    static constexpr std::size_t numDirections = static_cast<std::size_t>(MoveDirections::Count);

    /// One direction's share of the draw from 1 to 100, both ends included; [0, 0] for a closed one.
    struct ProbabilityInterval {
        float minProb = 0;
        float maxProb = 0;

        bool Holds(float draw) const { return minProb <= draw && draw <= maxProb; }
    };

    static void Describe(TypeBuilder<MiniPumbrelTile>& type);

    static inline Event<MiniPumbrelTile&> OnGlobalMiniPumbrelSpawned;
    /// As its object goes, unless it left by the top row.
    static inline Event<MiniPumbrelTile&> OnGlobalMiniPumbrelDestroyed;
    /// After the snow it leaves behind is in place.
    static inline Event<MiniPumbrelTile&> OnGlobalMiniPumbrelReachedTopRow;

    /// A cell that it may step onto: free, or holding a plain gem, and not held by anyone.
    static bool CanMoveOn(const Ref<Match3BoardPiece>& cell);
    /// Puts one more layer on a snow tile of the board or a new one on a free or plain cell, chosen at random.
    static void AddSnow();

    bool ReachedTopRow() const { return reachedTopRow; }
    const std::array<ProbabilityInterval, numDirections>& ProbIntervals() const { return probIntervals; }
    /// Opens the directions it can take from where it stands, sets their shares of the draw, and draws one; none if it
    /// is to stay.
    Ref<Match3BoardPiece> ChooseTarget(int draw);
    bool IsStepping() const { return step.IsRunning(); }

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Lines and blasts take it, with no ice.
    bool Freeze() override { return true; }

    float moveLeftProb = 33;
    float moveTopProb = 33;
    float moveRightProb = 33;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnNewMove() { canMove = true; }
    void OnStableBoard();
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void SetIntervals();
    Routine MoveTo(Ref<Match3BoardPiece> target);
    void CheckTopRow();

    bool canMove = false;
    bool reachedTopRow = false;
    std::array<bool, numDirections> canMoveInDirection{};
    std::array<Ref<Match3BoardPiece>, numDirections> possibleTargetBoardPieces;
    std::array<ProbabilityInterval, numDirections> probIntervals{};
    Ref<NeighbourMatchesListener> neighbourListener;
    RoutineHandle step;
    /// Marks the cell that it stands on once it has stepped there as blocked; let go as it leaves or goes.
    std::optional<Hold> standing;
};
