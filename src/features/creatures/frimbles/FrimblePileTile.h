#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class Animator;
class FrimbleFromPile;
class IndividualPiledFrimble;

/// A pile of snow creatures that is never destroyed: each hit lets one out to run across the board.
class FrimblePileTile : public NormalTile {
public:
    static void Describe(TypeBuilder<FrimblePileTile>& type);

    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void InitAfterAttachedToBoard() override;
    bool HasPendingAction() const override { return numOfFrimblesActive > 0; }
    bool PreDestroy() override;
    bool Freeze() override { return PreDestroy(); }

    int NumOfFrimblesActive() const { return numOfFrimblesActive; }
    bool IsPileMoving() const { return isPileMoving; }

    bool TrySpawnFrimbleAt(Match3BoardPiece& boardPiece, LinkType moveDirection);
    Ref<Match3BoardPiece> FindFrimbleSpawnDirection(Match3BoardPiece& boardPiece, LinkType moveDirection) const;
    LinkType ChooseDirection();
    void DoHitWithRandomDirection();
    void MoveFrimblePile();

    Ref<SceneObject> frimblePrefab;
    Ref<Animator> frimblePileIdleAnimator;
    std::vector<Ref<IndividualPiledFrimble>> individualFrimbles;
    std::vector<Ref<Match3BoardPiece>> possibleMovePositions;
    bool randomMovement = false;
    bool moveOnHit = false;
    int moveNumber = 0;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& neighborPiece,
                                     NormalTile& neighborTile);
    void HandleOnFrimbleFromPileDestroyed(FrimbleFromPile& obj);
    Routine MoveEachFrimbleFromPileAt(Ref<Match3BoardPiece> targetPiece);
    void ClearLandingCell(Match3BoardPiece& targetPiece);
    void AskForSettle();

    Ref<NeighbourMatchesListener> neighbourListener;
    int numOfFrimblesActive = 0;
    bool isPileMoving = false;
    LinkType moveFrimbleInDirection = LinkType::Count;
    LinkType previousDirection = LinkType::Count;
    int sameDirectionCount = 0;
    std::vector<Vec3> defaultFrimblesLocalPosition;
};

/// One of the creatures drawn on a pile, which hops across when the pile moves.
class IndividualPiledFrimble : public Component {
public:
    static void Describe(TypeBuilder<IndividualPiledFrimble>& type);

    Routine MoveTo(Ref<Match3BoardPiece> targetPiece, Ref<Match3BoardPiece> startPiece, float offset);

    Ref<Animator> piledFrimbleAnimator;
    float minXPos = -2.8f;
    float maxXPos = 6.6f;
    float minYPos = -5.2f;
    float maxYPos = 4;

protected:
    void OnWake() override;

private:
    void SetDirection(std::string_view name, bool value);
};

/// The cells a level lets the pile on one cell move to, in their order; written `FrimblePileMoves(row, column, ...)`
/// with the pile's own cell first.
class FrimblePileMoves : public Component {
public:
    BoardCoord pile;
    std::vector<BoardCoord> positions;
};
