#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "engine/tween/Tween.h"

class ClipPlayer;

/// A wolf that, every few moves, vanishes and lands on a cell of the board chosen at random, crushing the gem there;
/// a match beside it drives it off for good.
class WolfTile : public NormalTile {
public:
    NAMED_MEMBER_ENUM(WolfAnimState, None, Idle, Destroying, Jumping);

    static void Describe(TypeBuilder<WolfTile>& type);

    static inline Event<WolfTile&> OnWolfTileCreated;
    /// After it has left the controller's list.
    static inline Event<WolfTile&> OnWolfTileBeginDestroy;
    static inline Event<WolfTile&> OnWolfTileBeginIdle;
    static inline Event<WolfTile&> OnWolfTileFinishJump;

    /// True for the level's wolves on cells, false for those that sit in holes; the goal sets it as the game starts.
    static inline bool isNormalWolf = true;

    /// Up to `count`, each on a valid cell chosen at random, in place of what stood there.
    static void CreateWolves(int count);
    static bool IsValidTarget(const Match3BoardPiece& cell);
    /// The nearest ordinary cell above (-1) or below (+1) in the cell's column, past holes.
    static Ref<Match3BoardPiece> FindValidNeighbor(int direction, const Match3BoardPiece& cell);
    static int NumV4NeighborNormalBoardPieces(const Match3BoardPiece& cell);
    /// The valid targets of the whole board, row by row from the top.
    static CellList ValidTargets();

    /// In a hole: stops tiles from falling through it while the wolf sits there, and lets them again.
    void DestroyLinks(Match3BoardPiece& cell);
    void CreateLinks(Match3BoardPiece& cell);
    void SetAnimState(WolfAnimState state);
    WolfAnimState AnimState() const { return currentAnimState; }
    /// Between the start of its shrink and the end of its growth.
    bool IsInTheAir() const { return jump.IsRunning(); }
    int TurnsLeftToJump() const { return turnsLeftToJump; }
    void SetTurnsLeftToJump(int value) { turnsLeftToJump = value; }

    void InitComponent() override;
    void TileDestroy(bool /*useEffect*/) override { SetAnimState(WolfAnimState::Destroying); }
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    bool Freeze() override { return !IsDestroying(); }

    int turnsToJump = 1;
    float minIdleTime = 3;
    float maxIdleTime = 7;
    Ref<ClipPlayer> wolfAnimation;
    std::string idleAnimName = "idle";
    std::string destroyAnimName = "destroy";
    float scaleCreateDuration = 0.3f;
    float scaleDownDuration = 0.2f;
    float scaleUpDuration = 0.25f;
    float scaleDestroyDuration = 0.2f;
    float jumpDelay = 0.2f;
    float extraDelay = 0.05f;
    float deltaShake = 0.1f;
    float shakeAmplitude = 0.6f;
    float shakePeriod = 0.08f;

    /// Its place in the controller's list when its jump began.
    int wolfIndex = 0;

private:
    void OnWake() override;
    void ListenToNeighbours(bool listen);
    void OnNeighbourDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    Routine WolfAnimStateIdle();
    Routine WolfAnimStateJumping();
    Routine WolfAnimStateDestroying();
    void Land();

    WolfAnimState currentAnimState = WolfAnimState::None;
    int turnsLeftToJump = 0;
    float scaleOnX = 1;
    float scaleOnY = 1;
    bool pieceCachedAllowTileFalling = false;
    CellList validJumpList;
    Ref<NeighbourMatchesListener> neighbours;
    RoutineHandle stateRoutine;
    /// The shrink, landing and growth of a jump, which a wolf that dies in the air must not finish.
    Tween jump;
};
