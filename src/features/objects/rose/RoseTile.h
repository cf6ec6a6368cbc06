#pragma once

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileAnswers.h"

class Material;

/// A colourless rose that grows a stage with each match beside it and each hit, spreading leaves around it as it
/// grows; in full bloom it leaves the board and flies to its goal.
class RoseTile : public NormalTile, public HitPoints, public SpreadingTile {
public:
    static void Describe(TypeBuilder<RoseTile>& type);

    /// At every stage that it takes, the last included.
    static inline Event<RoseTile&> OnRoseTileGrow;
    /// As it sets off in full bloom.
    static inline Event<RoseTile&> OnRoseTileDestroy;
    /// As it reaches the objectives, or has shrunk away in a level without its goal.
    static inline Event<RoseTile&> OnRoseTileReachedObjective;

    int HP() const override { return currentHP; }
    /// Takes the stage, unless the rose is in full bloom or busy with its leaves.
    void SetHP(int value) override;
    int MaxHP() const override { return maxHP; }
    /// Finishes the rose at once.
    void ChocoDestroy() { SetHP(maxHP); }
    bool IsSpreading() const override { return isSpawningRoseLeaves; }
    void StopSpreading() override { isSpawningRoseLeaves = false; }
    /// Answers the seconds that the flight takes.
    float FlyRoseToObjective();

    bool IsBoardPieceValidLeafTarget(const Ref<Match3BoardPiece>& cell);
    static bool IsTileValidForSpawn(const Ref<NormalTile>& tile);
    static bool IsTileValidForDestroy(const Ref<NormalTile>& tile);
    void SpawnRoseLeaf(BoardCoord position, int neighborIndex);

    void InitComponent() override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void RaiseEventTileMovingChanged() override;
    /// Grows and refuses: a hit never removes a rose.
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    /// Shows the frosted stage and takes the blast's hit, without ice.
    bool Freeze() override;
    /// Its goal counts its arrival.
    bool CountsForGoals() const override { return false; }
    void UpdateMaterial() override;

    /// Pushers and horns leave its gravity off while this is set.
    bool isSpawningRoseLeaves = false;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine DestroyRoseTile();
    Routine SpawnRoseLeaves();
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& sender, NormalTile& neighbor);
    void SpawnRoseHitEffect();
    void RaiseOnRoseTileGrow() { OnRoseTileGrow.Raise(*this); }
    void RaiseOnRoseTileDestroy() { OnRoseTileDestroy.Raise(*this); }
    void RaiseOnRoseTileReachedObjective() { OnRoseTileReachedObjective.Raise(*this); }

    int currentHP = 0;
    int maxHP = 4;
    CellList neighborsList;
    float flyToObjectiveSpeed = 1;
    float minFlightDuration = 0.2f;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 0.5f;
    /// By stage.
    std::vector<AssetRef<Material>> materialArray;
    /// The frosted picture of each stage, shown through `materialFrost`.
    std::vector<AssetRef<Sprite>> textureArray;
    AssetRef<Material> materialFrost;
    Ref<SceneObject> hitEffect;
    /// Local to the board.
    Vec3 objectiveLocation = FlyToObjectiveBehavior::objectivesPlace;
    Ref<NeighbourMatchesListener> neighbours;
};
