#pragma once

#include "board/grid/BoardCoord.h"
#include "board/tiles/Match3Tile.h"
#include "engine/base/Color.h"
#include "engine/tween/Keyframes.h"

class DestroyEffect;
class Material;

/// The way that a line sweeps the board.
enum class LineDirection { Horizontal, Vertical, Cross };

/// The plain coloured tile, which bounces, freezes, bursts and leaves special tiles; every other tile derives from it.
class NormalTile : public Match3Tile {
public:
    enum class TileSwitchDirection { Horizontal, Vertical };

    static constexpr float breakEffectZOffset = -10;

    static void Describe(TypeBuilder<NormalTile>& type);

    static inline Event<NormalTile&> OnStartTileImpactBounce;
    /// As its destroy effect starts, with `isSingleDestroyed`.
    static inline Event<NormalTile&, bool> OnStartNormalTileDestroy;
    // Each with the new special tile.
    static inline Event<NormalTile&> OnBombTileCreatedFromMatch;
    static inline Event<NormalTile&> OnColorBombTileCreatedFromMatch;
    static inline Event<NormalTile&> OnDirectionalTileCreatedFromMatch;
    /// A tile that stays on its cell and shows another colour raises this, so that what watches colours (a box that
    /// takes tiles of one colour) sees it.
    static inline Event<NormalTile&> OnTileChangedColor;
    Event<> OnMaterialChanged;

    /// Of exactly this class.
    bool IsPlain() const { return typeid(*this) == typeid(NormalTile); }
    /// Neither moving, going nor frozen.
    bool IsIdle() const { return !IsMoving() && !IsDestroying() && !IsBrimora(); }

    // What the board asks, so that it need not know the kinds.

    virtual bool IsTriggerTile() const { return false; }
    /// Swapping it with any ordinary neighbour is a move.
    virtual bool FiresWithAnyOrdinaryTile() const { return false; }
    /// While true the turn does not end, though runs are still destroyed.
    virtual bool HoldsSettle() const { return IsBrimora(); }
    /// Its destruction takes a layer off its cell.
    virtual bool RemovesCellLayer() const { return !HasTag(TilesInteractionTag::NoRemoveFrost); }
    /// With hits left, a tile may leave its shape's special tile to a neighbour.
    virtual int NumHitsToReceive() const { return 0; }
    /// Tile goals count its destruction.
    virtual bool CountsForGoals() const { return true; }
    /// A goal for its class counts it whatever its colour.
    virtual bool CountsAsAnyColor() const { return false; }
    /// A colour bomb that clears its colour takes it too.
    virtual bool IsColorBombTarget() const { return true; }
    /// And may turn it into a special tile.
    virtual bool IsColorBombConvertTarget() const { return !HasTag(TilesInteractionTag::NotColorBombConvertTarget); }
    /// A line that came from that cell is about to hit it.
    virtual void OnLineHit(LineDirection /*direction*/, BoardCoord /*origin*/) {}

    // An exit cell lets some tiles off the board; which, and how they leave, is for each kind of tile to say.

    /// The kinds of exit that let it out, as bits that the exits define; none by default.
    virtual int ExitKinds() const { return 0; }
    /// It has come onto an open exit that lets it out.
    virtual void OnExitReached(Component& /*exit*/) {}
    /// It stands on such an exit at the end of a turn in which a move was spent; answers whether it took that turn.
    virtual bool OnExitTurnEnded(Component& /*exit*/) { return false; }
    /// Colours a tile whose kind has one template for all colours; by default only if it `canHaveColor`.
    virtual void TakeSpawnColor(TileColorType spawnColor);
    /// Makes the look follow the colour.
    virtual void UpdateMaterial() {}
    /// A match shape has just left this tile on the board.
    virtual void OnCreatedFromMatch() {}
    /// A line or a blast has reached it; answers whether it takes the hit that follows.
    virtual bool Freeze();
    /// It is frozen: it carries a freeze effect.
    bool IsBrimora() const { return static_cast<bool>(freezeEffect); }

    void InitComponent() override;
    RuleEntry DefaultRuleEntry() const override;
    bool CanMoveAt(const Ref<Match3BoardPiece>& targetBoardPiece) const override;
    bool CanBeMatched() const override { return Match3Tile::CanBeMatched() && !IsBrimora(); }
    void RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) override;
    void RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) override;
    void RaiseEventTileStartedActiveGravity() override;
    void TileStoppedMoving(Ref<Match3BoardPiece>& startingPiece) override;
    void RaiseEventTileFinishedActiveGravity(Match3BoardPiece& startingBoardPiece) override;

    /// With the effect it may leave a special tile, and stays on its cell, unseen, for the effect's `destroyTileTime`.
    void TileDestroy(bool useEffect) override;
    /// Removes the tile at once, with its points.
    void BaseTileDestroyCall(bool useTileEffect) { Match3Tile::TileDestroy(useTileEffect); }
    /// Answers whether the tile's match shape left a special tile in its place.
    bool CheckForSpawnPatterns();
    bool IsConvertibleIntoTrigger(const NormalTile& checker) const;
    /// A copy of `destroyEffectTemplate` that lives for its `lifeTime`; none if there is no such template.
    Ref<SceneObject> SpawnDestroyEffect(Vec3 offset, const Ref<SceneObject>& parent = nullptr);
    Ref<SceneObject> SpawnDestroyEffect(Vec3 origin, Vec3 offset, const Ref<SceneObject>& parent = nullptr);
    /// Hides the model now and removes the tile after the effect's `destroyTileTime`.
    Routine DelayedDestroy();
    Routine DelayedDestroy(float delayTime);
    /// Hides the model after the delay.
    Routine DelayedSetActive(float delayTime);
    void SetModelActive(bool active);

    Routine ApplyTileBounceEffect(float bounceStiffness, float bouncePower, float firstBounceBackFactor);
    void ChangeMaterialByMaterialSwapper();
    void RaiseMaterialChangedEvent() { OnMaterialChanged.Raise(); }

    /// Reshuffles leave it where it is.
    bool isIgnoredByReshufflingSystem = false;
    /// A feature destroys it on its own, not as part of a run.
    bool isSingleDestroyed = false;
    // As they were when the tile was initialised.
    bool defaultIsUserMoveable = false;
    Vec3 defaultModelLocalScale{1};

    Ref<NormalTile> lastNeighborTile;
    TileSwitchDirection tileSwitchDirection = TileSwitchDirection::Horizontal;
    /// It takes part in the player's present swap.
    bool movedByInput = false;
    /// It is the centre of a shape that has already left its special tile.
    bool willSpawnTriggerTile = false;
    bool willBeTransformedIntoTriggerTile = false;

    float fallBounceStiffness = 0.2f;
    float fallBouncePower = 0.075f;
    bool canBounce = false;

    /// Without one the tile is immune to lines and blasts.
    Ref<SceneObject> freezeEffectTemplate;
    Vec3 freezeOffset{0, 0, -4.25f};
    Ref<SceneObject> freezeEffect;
    /// The timings on `destroyEffectTemplate`.
    Ref<DestroyEffect> destroyEffect;
    AssetRef<Material> freezeDestroyMaterial;
    Color breakColor{1, 1, 1, 1};
    Gradient breakGradient;

protected:
    void OnWake() override;

private:
    void PlayBreakEffect();
    void StartBounce();

    bool fallBounceAnimEnabled = false;
};
