#pragma once

#include "board/turn/NeighbourMatchesListener.h"

class IceStatueController;
class ParticleSystem;
class Renderer;
class ShardsInfo;

/// An ice statue that a match beside it or a hit breaks into shards, which land about the board; each shard that a
/// match beside it or a hit sends home puts a piece back, and with all back the statue is built again, finer, one
/// level further. The last statue stands for good. Statue and shards are the one class, told apart by a flag.
class IceStatueTile : public NormalTile {
public:
    static void Describe(TypeBuilder<IceStatueTile>& type);

    /// Levels of every statue: five until the game starts, then the goal's number.
    static inline int maxLevels = 5;

    static inline Event<IceStatueTile&> OnGlobalIceStatueBreak;
    static inline Event<IceStatueTile&> OnGlobalIceShardReturned;
    /// A statue model stands whole again: one level done.
    static inline Event<IceStatueTile&> OnGlobalIceStatueLevelCompleted;
    // For subscribers; raised as a statue or a shard comes into play.
    static inline Event<IceStatueTile&> OnMainStatueSpawned;
    static inline Event<IceStatueTile&> OnStatueShardSpawned;
    /// For subscribers; nothing raises it.
    static inline Event<IceStatueTile&> OnMainStatueComplete;

    int RemainingLevels() const { return remainingLevels; }
    void SetRemainingLevels(int value);
    int RemainingShards() const { return remainingShards; }
    void SetRemainingShards(int value);
    bool IsFullStatue() const { return isFullStatue; }
    void SetIsFullStatue(bool value);
    bool IsMainStatue() const { return isMainStatue; }
    void SetIsMainStatue(bool value) { isMainStatue = value; }
    bool IsShardReturning() const { return isShardReturning; }
    bool IsSpawning() const { return isSpawning; }
    bool IsMainStatueMoving() const { return isMainStatueMoving; }
    bool IsTransforming() const { return isTransforming; }
    int ActiveStatueNum() const { return activeStatueNum; }
    Ref<IceStatueTile> MainStatue() const { return mainStatue; }

    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override;
    bool HasPendingAction() const override { return isMainStatueMoving || isTransforming; }
    /// Sweeps reach shards and a whole statue only.
    bool Freeze() override { return CanBeHit(); }
    /// Its goal goes by `OnGlobalIceStatueLevelCompleted`.
    bool CountsForGoals() const override { return false; }

    void DoHit();
    void CreateRandomShard(bool withDistance);
    Routine SpawnShardAt(Ref<Match3BoardPiece> targetBoardPiece);
    Routine MoveMainStatue();
    Ref<Match3BoardPiece> ChooseRandomUnvisitedPiece();
    Routine ReturnToShard(Ref<IceStatueTile> ownerShard);
    void ReturnToMainShard();
    Routine StatueLevelCompleted();
    Routine MakeStatue(int index, bool canBeDestroyed);
    void HandleOnStartGame();
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& sender, Match3BoardPiece& neighbor, NormalTile& tile);

    int numPointsShard = 100;
    int numPointsStatue = 500;
    int numShards = 5;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    bool CanBeHit() const { return !isMainStatue || isFullStatue; }
    void ShowWhole(int index, bool show);
    /// The piece of a model, or none for one that the template lacks.
    Ref<Renderer> Piece(int model, int index) const;
    void PlayCore(bool play);
    bool IsShardCandidate(const Match3BoardPiece& piece) const;

    bool isMainStatue = true;
    bool isFullStatue = true;
    bool isShardReturning = false;
    bool isSpawning = false;
    bool isMainStatueMoving = false;
    bool isTransforming = false;
    int remainingShards = 0;
    int remainingLevels = 5;
    Ref<NeighbourMatchesListener> matchesListener;
    Ref<IceStatueController> statueController;
    Ref<IceStatueTile> mainStatue;
    std::vector<Ref<Renderer>> wholeStatues;
    std::vector<Ref<ShardsInfo>> statueShards;
    int activeStatueNum = -1;
    int activeShardNum = 0;
    int shardIndex = 0;
    Vec3 defaultShardPosition{0};
    Vec3 defaultShardScale{1};
    /// Shown behind a shard in place of the plinth.
    Ref<SceneObject> shardBack;
    Ref<SceneObject> transformationEffect;
    std::vector<Ref<ParticleSystem>> corePartSyst;
};
