#pragma once

#include <set>

#include "board/grid/Match3BoardPiece.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "engine/tween/Tween.h"
#include "features/kit/TileAnswers.h"

class Animator;

/// A rose that hops one cell down after each move, is pushed about by hits, and blooms away when it has had enough.
class TrollTile : public NormalTile, public HitPoints {
public:
    /// The score of a hit that leaves the troll with `hp`.
    struct TilePoints {
        static void Describe(TypeBuilder<TilePoints>& type);

        int hp = 0;
        int points = 0;
    };

    static void Describe(TypeBuilder<TrollTile>& type);

    static inline Event<TrollTile&> OnTrollSpawned;
    static inline Event<TrollTile&> OnTrollMove;
    static inline Event<TrollTile&> OnTrollHit;
    /// As its last hit point goes.
    static inline Event<TrollTile&> OnTrollDestroyed;
    static inline Event<TrollTile&> OnTrollDropped;

    int HP() const override { return remainingHP; }
    void SetHP(int value) override;
    int MaxHP() const override { return maxHP; }
    bool WasDropped() const { return wasDropped; }
    /// Leaves through the exit that it stands on, unless this move has hit it.
    void TryDrop();
    /// A line's or a blast's volume has entered one of its sides, and pushes it that way; once for each firing.
    void OnSwept(Collider& volume, TileMoveDirection moveDir);

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    void RaiseEventTileMovingChanged() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    bool HasPendingAction() const override { return walk.IsRunning() || hop.IsRunning() || isWaking || isDropping; }
    bool Freeze() override { return !IsDestroying(); }
    int ExitKinds() const override;
    bool OnExitTurnEnded(Component& /*exit*/) override;

private:
    void OnWake() override;
    void OnStart() override { BlockCell(); }

    void ListenToNeighbors();
    void OnNewMove();
    void OnPostStableBoard();
    void OnNeighborMatched(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);

    Routine Walk();
    bool MoveTileTo(LinkType direction);
    void CrushTileOn(Match3BoardPiece& target);
    void HopToCell();
    void FinishMove();
    void Shake();
    void BlockCell();
    void ScoreHit();
    void StartWaking();
    Routine WakeUp();
    Routine Drop();

    int maxHP = 1;
    float moveDuration = 0;
    float tileDropAnimDelay = 0;
    float verticalDropFactor = 1;
    float destroyDelay = 0;
    std::vector<TilePoints> tilePoints;
    std::string moveAnimationTrigger = "move";
    std::string beforeLastAnimatorStateName = "ANIM_TileRose_Idle02";

    int remainingHP = 0;
    /// Since the player's last move.
    bool wasHit = false;
    /// The last push succeeded.
    bool moved = false;
    /// It walks when the board has settled.
    bool canMove = false;
    bool canBeDropped = true;
    bool isDropping = false;
    bool wasDropped = false;
    bool isWaking = false;
    bool hasScoredLastHit = false;

    RoutineHandle walk;
    Tween hop;
    Ref<NeighbourMatchesListener> neighbours;
    /// The volumes and the line tiles that have pushed it.
    std::set<Ref<Component>> sweptBy;
    Quat modelRotation = noRotation;
    Ref<Animator> animator;
};

/// One of the four small triggers at a troll's sides.
class TrollColliderBehavior : public Component {
public:
    static void Describe(TypeBuilder<TrollColliderBehavior>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    /// Where a sweep that enters here pushes the troll.
    TileMoveDirection moveDir = TileMoveDirection::Bottom;
};

/// Passes on the moments of a troll's clips.
class TrollTileSndEvents : public Component {
public:
    static void Describe(TypeBuilder<TrollTileSndEvents>& type);

    static inline Event<TrollTile&> OnTrollStartBlink;

private:
    void RaiseOnTrollBlinkStart() { OnTrollStartBlink.Raise(*troll); }

    Ref<TrollTile> troll;
};
