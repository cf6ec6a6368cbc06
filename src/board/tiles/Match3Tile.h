#pragma once

#include "board/spawning/RuleEntry.h"
#include "board/tiles/AbstractTile.h"

class AbstractWinCondition;
class Renderer;

/// Where a tile stands in a run along one axis: how many of the run lie before it (left or above) and after it.
struct RunPosition {
    int before = 0;
    int after = 0;

    int Length() const { return before + 1 + after; }
    bool IsRun() const { return Length() >= 3; }
};

/// What the last search for matches found around a tile.
struct MatchCount {
    RunPosition horizontal;
    RunPosition vertical;
};

/// The part of a tile that has a colour, matches, falls and is swapped.
class Match3Tile : public AbstractTile {
public:
    static void Describe(TypeBuilder<Match3Tile>& type);

    static inline Event<NormalTile&> OnAnyTileCreated;
    static inline Event<NormalTile&> OnTileInitOnAttachedToBoard;
    static inline Event<NormalTile&> OnTileInitAfterAttachedToBoard;
    static inline Event<NormalTile&> OnTileColliderEnabled;
    static inline Event<NormalTile&> OnGlobalTileStartedGravity;
    /// With the cell where it came to rest.
    static inline Event<NormalTile&, Match3BoardPiece&> OnGlobalTileFinishedGravity;
    /// As its destruction starts; this is what goals count.
    static inline Event<NormalTile&> OnAnyTileDestroyed;
    /// For a tile that vanishes without `OnAnyTileDestroyed`, other than with its scene.
    static inline Event<NormalTile&> OnAnyTileGameObjDestroyed;
    Event<NormalTile&> OnTileFinishedGravity;
    /// With the tile that it was swapped with.
    Event<NormalTile&> OnTileSwitchAnimEnded;

    void InitComponent() override;
    bool WasInitialized() const { return wasInitialized; }
    /// Only for the level's first tiles, all of which get this before any gets the next.
    virtual void InitOnAttachedToBoard();
    /// The tile is in play from here on.
    virtual void InitAfterAttachedToBoard();
    AssetRef<Sprite> Thumbnail() const override;
    /// The spawn entry that makes another of its kind.
    virtual RuleEntry DefaultRuleEntry() const = 0;
    std::string ToString() const;

    virtual TileColorType TileColor() const { return color; }
    virtual void SetTileColor(TileColorType value) { color = value; }
    virtual bool CanBeMatched() const;
    void SetCanBeMatched(bool value) { canBeMatched = value; }
    virtual bool IsMatchWith(const NormalTile& otherTile) const;
    bool IsMatched() const { return isMatched || matchCount.horizontal.IsRun() || matchCount.vertical.IsRun(); }
    void ResetMatchCountDirections() { matchCount = {}; }

    bool IsAtRest() const { return !IsMoving() && !isTileSwitching && !IsDestroying(); }

    // The swap, in order. Each is called on the tile that the player moved first, and then on the other.
    virtual void RaiseEventTileTappedFirst() { tappedFirst = true; }
    virtual void RaiseEventTileSwitchAnimBegan(NormalTile& /*neighborTile*/) {}
    virtual void RaiseEventSwitchBackOnFail(NormalTile& /*neighborTile*/) {}
    virtual void RaiseEventSwitchSuccess(NormalTile& /*neighborTile*/) {}
    virtual void RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile);

    bool PreDestroy() override;
    /// Adds the tile's points first.
    void TileDestroy(bool useEffect) override;
    /// Only the first call counts.
    void AddScore();
    /// Takes the tile off the board without a hit, and has the goal count it when it arrives.
    virtual Routine ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> goal, bool destroyObject);
    /// While true, a win or a loss is not confirmed and there is no reshuffle; the board still settles.
    virtual bool HasPendingAction() const { return false; }
    /// Takes the tile out of play for good: it counts as moving, and neither falls, matches nor is hit.
    virtual void DisableTileLogic();

    /// Off for a tile that never falls, or that a feature moves; a fall under way goes on when it is back on.
    bool GravityUpdateEnabled() const { return gravityUpdateEnabled; }
    void SetGravityUpdateEnabled(bool value);
    /// Such a tile blocks the cell that it is put on.
    bool IsFixedInPlace() const { return !IsMoving() && !IsUserMoveable() && !gravityUpdateEnabled && !IsDestroying(); }
    /// One step towards `fallDestination`; true on arrival.
    bool UpdateTilePhysics();
    bool HasReachedBoardPieceArea() const;
    bool HasEnteredBoardPieceArea() const;
    bool HasTileInArea(const Match3Tile& otherTile) const;
    virtual void RaiseEventTileStartedActiveGravity();
    /// It lands, or halts to let another tile pass; `startingPiece` is where it last stood still.
    virtual void TileStoppedMoving(Ref<Match3BoardPiece>& /*startingPiece*/) {}
    virtual void RaiseEventTileFinishedActiveGravity(Match3BoardPiece& startingBoardPiece);

    void ActivateCollider();
    void DeactivateCollider();
    void PutBehindMask();
    void PutAheadOfMask();

    bool canHaveColor = true;
    bool useDestroyEffect = true;
    bool switchBackOnMatchFail = true;
    /// Counts as matched whatever the search found.
    bool isMatched = false;
    MatchCount matchCount;
    bool isTileSwitching = false;
    /// This is the tile that the player moved.
    bool tappedFirst = false;
    /// The removal of ready-made runs at set-up leaves it alone.
    bool isTileIgnoredByAntiMatchSystems = false;
    bool addedScore = false;
    bool wasOnAnyTileDestroyedRaised = false;
    // Marks by which features keep out of each other's way.
    bool isFlyingToObjective = false;
    bool isTeleporting = false;
    bool isBeingPushed = false;

    /// Off holds the tile where it is for a moment, as during a swap.
    bool gravityEnabled = true;
    // In board units and seconds.
    float accel = 30;
    float maxVel = 26;
    float initialVel = 1;
    float velWaitDampFactor = 0.45f;
    float moveVel = 0;
    Vec3 moveDir{0};
    Vec3 fallDestination{0};

    bool isSpawnedFromBehindMask = false;
    float distanceSinceSpawned = 0;
    // In cells.
    float distanceUntilActivateCollider = 0.75f;
    float distanceUntilOutOfMask = 0.95f;

    Ref<SceneObject> destroyEffectTemplate;
    /// The child "Model", its place at rest, and its renderer.
    Ref<SceneObject> tileModelTransform;
    Vec3 tileModelLocalPos{0};
    Ref<Renderer> tileModelRenderer;

protected:
    void OnWake() override;
    void OnDestroy() override;

    TileColorType color = TileColorType::None;
    bool canBeMatched = true;

private:
    friend class NormalTile;
    Match3Tile() = default;

    /// What a tile at rest last saw; while all of it holds, it still has nowhere to fall.
    struct Rest {
        std::uint64_t fallVersion = 0;
        std::uint64_t ends = 0;
        const Match3BoardPiece* cell = nullptr;
        Vec3 position{0};
        Vec3 cellPosition{0};
        float reach = 0;
        bool gravityUpdateEnabled = false;
        bool gravityEnabled = false;
        bool enabled = false;
        bool mustLand = false;
    };

    Routine UpdateGravity();
    Rest SeenAtRest() const;
    static bool HasRestEnded(const void* tile) noexcept;
    bool HasRestChanged() const;
    /// What the gravity routine would do on being resumed: start a fall, or land a tile that was handed back.
    bool WouldLeaveRest();
    void UpdateFallingTilePosition();
    bool HasTileReachedFallDestination() const;
    void CheckDistanceSinceSpawnedTriggers();
    bool IsNearItsCell(float sqrCells) const;
    void SetDepth(float z);
    void SetColliderEnabled(bool enable);

    bool wasInitialized = false;
    bool gravityUpdateEnabled = true;
    /// Gravity was given back to a tile in motion or off its cell, so it is gravity's to bring to rest.
    bool mustLand = false;
    bool isGravityRunning = false;
    /// Gravity was taken away from a fall that it will go on with once given back.
    bool restsInMidFall = false;
    Rest rest;
};
