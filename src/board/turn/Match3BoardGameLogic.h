#pragma once

#include <limits>
#include <map>
#include <memory>

#include "board/goals/AbstractLoseCondition.h"
#include "board/goals/WinConditionList.h"
#include "board/grid/CachedLogicPiece.h"
#include "board/moves/BoardColorIslandsSeparator.h"
#include "board/moves/PowerupPlacer.h"
#include "board/turn/MatchesFinder.h"
#include "core/events/GameObjectEvent.h"

class Camera;
class LevelData;
class Match3BoardAnimations;

/// Conducts a level's turns: the swap, the cascade until the board is stable, and the win or the loss that follows.
///
/// It loads the level as it wakes. `InitComponent` builds the board, and `StartGame` lets it run.
class Match3BoardGameLogic : public Component {
public:
    static void Describe(TypeBuilder<Match3BoardGameLogic>& type);
    static Ref<Match3BoardGameLogic> Instance() { return instance; }
    static int BoardNumColumns() { return instance->Board().NumColumns(); }
    static int BoardNumRows() { return instance->Board().NumRows(); }
    /// For a drag in screen pixels, y up; a diagonal counts as horizontal.
    static TileMoveDirection GetTileMoveDirection(Vec2 swipeTotalAmount);
    /// Whole days since the start of 2013.
    static std::int64_t TimeDaysSinceBaseUtc();
    static std::string GetLevelIndexByGroup(int level);
    static std::string GetAnalyticsGameActionText(std::string genericText) { return genericText; }
    static void RaiseOnAcceptOfferEvent() { OnAcceptOfferEvent.Raise(); }

    // A turn, in order. The tiles are the one that the player moved and the other.
    static inline Event<> OnStartGame;
    static inline Event<NormalTile&, NormalTile&> OnTryingToSwitchTiles;
    static inline Event<NormalTile&, NormalTile&> OnUserStartedTilesSwitch;
    static inline Event<bool> OnStableBoardCheckingStatusChanged;
    static inline Event<NormalTile&, NormalTile&> OnUserTilesSwitchBad;
    static inline Event<NormalTile&, NormalTile&> OnUserTilesSwitchGood;
    /// After each batch of runs, the swap's and every cascade's.
    static inline Event<> OnDestroyLastFoundMatches;
    // These three follow each other when the board has come to rest, and only if it had been disturbed.
    static inline Event<> OnStableBoard;
    static inline Event<> OnPostStableBoard;
    static inline Event<> OnPostStableBoardComplete;
    static inline Event<bool> OnGamePaused;
    static inline Event<> OnAcceptOfferEvent;

    // The end of a level: pending when reported, finished when the board has played itself out.
    GameObjectEvent OnWinPending = FsmEvent("OnBoardWinPending");
    /// Only if special tiles are left to fire.
    GameObjectEvent OnFreeFall = FsmEvent("OnBoardFreeFall");
    GameObjectEvent OnFreeFallFinished = FsmEvent("OnBoardFreeFallFinished");
    GameObjectEvent OnWinFinished = FsmEvent("OnBoardWinFinished");
    GameObjectEvent OnLosePending = FsmEvent("OnBoardLosePending");
    GameObjectEvent OnLoseFinished = FsmEvent("OnBoardLoseFinished");
    Event<> OnGameOver;

    /// False if the level was refused; an error has then been logged, and there is no board to build or start.
    bool HasLevel() const { return static_cast<bool>(boardRenderer); }
    const LevelData& Level() const { return *level; }
    BoardData& Board() const { return *boardData; }
    Ref<Match3BoardAnimations> BoardAnimations() const { return boardAnimations; }
    /// The scene brought its own board object, and that is called a default one.
    bool IsDefaultLevelLoaded() const { return defaultLevelLoaded; }

    void InitComponent();
    void StartGame();
    /// Tiles, spawners, hints, goals and limit.
    void SetBoardEnabledState(bool isEnabled);
    void Pause(bool pause);

    /// These answer whether a swap has begun.
    bool TryToMoveTile(const Ref<NormalTile>& srcTile, const Ref<NormalTile>& dstTile);
    bool TryToMoveTile(const Ref<NormalTile>& tile, TileMoveDirection moveDirection);
    bool CanMoveTile(const NormalTile& tile, const Ref<Match3BoardPiece>& targetBoardPiece) const;
    // Moments of a move that this board lets pass; a buying of more moves is settled by the level, not here.
    void TileMoving(const Ref<NormalTile>& /*targetTile*/) {}
    void EndMoveTile(const Ref<NormalTile>& /*targetTile*/) {}
    void AcceptOfferOnLose(int /*packIndex*/) {}
    /// Those that `matchesFinder` found last.
    void DestroyLastFoundMatches();

    /// Watches the board until it is stable, unless that is being done already.
    void TryCheckStableBoard();
    /// The same, and has the three stable-board events raised even if nothing moves: the way for a feature that
    /// changes the board outside a turn to have everyone take their turn again.
    void UnsettleBoard();
    /// The stable-board events have been raised, and nothing has disturbed the board since.
    bool IsBoardStable() const { return isBoardStable; }
    bool IsCheckingStableBoard() const { return isCheckingStableBoard; }
    /// Above 0 the board is not stable; a count that spans time is best taken with `BoardHold`.
    int UnstableLock() const { return unstableLock; }
    void SetUnstableLock(int value) { unstableLock = std::max(0, value); }
    bool CheckAnyTilePendingAction() const;
    bool ShouldWaitForStableBoardBeforeFinish() const;

    bool IsGameOver() const { return isGameOver; }
    void SetIsGameOver(bool value);
    bool LevelWon() const { return levelWon; }
    /// From the report of the goals on, and so before the win is confirmed.
    bool IsWinReported() const { return isWinReported; }
    // These have the result confirmed on the next stable board with no action pending. A win overrules a loss.
    void TryWinGame();
    void TryLoseGame();
    /// The objectives display has counted the bonus coins, and the level can finish.
    void CoinsTallyFinished();

    /// Queues a rule to be served `numberOfExecutions` times by the spawners that its first entry is eligible for.
    std::shared_ptr<TileSpawnRule> AddToImmediateSpawnList(const RuleEntry& entry, int numberOfExecutions = 1);
    /// By each rule's first entry.
    int NumInImmediateSpawnList(TileType tileType) const;
    /// Counted: takes a cell and its tile out of play, and puts them back.
    void DisableLogic(Match3BoardPiece& cell);
    void EnableLogic(Match3BoardPiece& cell);

    Ref<WinConditionList> winConditions;
    Ref<AbstractLoseCondition> loseConditions;
    Ref<Match3BoardRenderer> boardRenderer;
    Ref<SceneObject> boardVisualContainer;
    Ref<Camera> gameCamera;
    Ref<Camera> effectsCamera;

    MatchesFinder matchesFinder;
    BoardColorIslandsSeparator colorIslands;
    PowerupPlacer powerups;
    /// Kept up by the cells themselves.
    CellList tileSpawners;
    /// Spawners serve these before their own rules.
    SpawnRuleList immediateSpawnList;
    double lastImmediateRuleSpawnTime = -std::numeric_limits<double>::infinity();
    /// The bonus coins of the closing tally, kept here for the win panel.
    int numberTriggerTilesAtWin = 0;

private:
    static GameObjectEvent FsmEvent(std::string eventName) { return {nullptr, "SendFsmEvent", std::move(eventName)}; }

    void OnWake() override;
    void LoadLevel();

    void OnTilesSwitchAnimFinished(NormalTile& srcTile, NormalTile& dstTile);
    void SwitchBack(NormalTile& srcTile, NormalTile& dstTile);
    void OnTileMovingChanged(NormalTile& tile);

    Routine CheckStableBoard();
    void SetIsCheckingStableBoard(bool value);
    bool IsDisturbed() const;
    bool IsQuietAfterPass();

    void OnWinChecked();
    void OnLoseChecked();
    void AwaitStableBoard(void (Match3BoardGameLogic::*step)());
    void RegisterWinOnTileActionEnd();
    void RegisterLoseOnTileActionEnd();
    void StableBoardWin();
    void TryStableBoardLose();
    Routine FreeFall();
    Routine DestroyAllTriggerTiles();
    void FreeFallFinished();

    static inline Ref<Match3BoardGameLogic> instance;

    std::shared_ptr<const LevelData> level;
    Ref<BoardData> boardData;
    Ref<Match3BoardAnimations> boardAnimations;
    std::map<BoardCoord, CachedLogicPiece> lockedPieces;
    bool defaultLevelLoaded = false;

    int unstableLock = 0;
    bool isCheckingStableBoard = false;
    bool isBoardStable = false;

    bool isGameOver = false;
    bool isWinReported = false;
    bool levelWon = false;
    /// The one step of the level's end that waits for the next stable board.
    void (Match3BoardGameLogic::*awaitedStep)() = nullptr;
    GameObjectEvent* winLoseRaiseEvent = nullptr;
    float freeFallInitialDelay = 2;
    float freeFallMatchDelay = 2;
};
