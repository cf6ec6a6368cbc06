#pragma once

#include "board/goals/FlyToObjectiveBehavior.h"
#include "features/covers/hearts/LayeredTile.h"

class ClipPlayer;
class SnowDestroyEffect;

/// A heart wrapped in snow. Hits and the matches beside it melt the snow a layer at a time, quiet turns let it grow
/// back, and once the last layer has gone the heart flies to its goal.
class BrimoraHeartTile : public LayeredTile {
public:
    static void Describe(TypeBuilder<BrimoraHeartTile>& type);

    static inline Event<BrimoraHeartTile&> OnTileCreated;
    static inline Event<BrimoraHeartTile&> OnLayerBeginAdd;
    static inline Event<BrimoraHeartTile&> OnLayerBeginRemove;
    static inline Event<BrimoraHeartTile&> OnLayerAdded;
    static inline Event<BrimoraHeartTile&> OnLayerRemoved;
    static inline Event<BrimoraHeartTile&> OnTileBeginDestroy;
    /// Some heart has begun its last melt since the spawn controller last looked.
    static inline bool someInstanceCurrentlyDestroying = false;

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {TileSpawnType::BrimoraHeartTile, TileColorType::None}; }
    /// A heart is never destroyed by a hit: only its last melt sends it away.
    bool PreDestroy() override;
    /// Its last melt and its flight must end before the turn does.
    bool HoldsSettle() const override { return layerIdx == 0; }
    void PlaySnowCreationEffect();

    /// False for the hearts that the spawn controller makes.
    bool addedByDesign = true;

protected:
    void OnWake() override;
    void RaiseOnTileCreated() override;
    void RaiseOnLayerBeginAdd() override;
    void RaiseOnLayerBeginRemove() override;
    void RaiseOnLayerAdded() override;
    void RaiseOnLayerRemoved() override;

private:
    enum ClipIndex { AppearClip, LayerRemoveClip, LayerAddClip };

    void QueueClip(ClipIndex index);
    void ShowLayers(Renderer& renderer) const;
    /// The layer-remove clip must call this, early on, or the heart never leaves.
    Routine PlayDestroyAnimation();
    /// Called by the layer-add clip.
    void OnSnowAnimGrow();
    Routine FlyToObjective();

    /// In the order of `ClipIndex`.
    std::vector<std::string> animationClipNames;
    Ref<SceneObject> snowDestroyPrefab;
    Ref<SceneObject> snowCreationEffectPrefab;
    int materialArraySize = 4;
    /// With 0, 1, 2 ... appended, the names of the materials for that many layers.
    std::string resourcePath = "tile_brimoraheart";
    std::vector<AssetRef<Material>> materialArray;
    Vec3 snowDestroyEffectOffset{0, 0, -7};
    /// Local to the board.
    Vec3 objectiveLocation = FlyToObjectiveBehavior::objectivesPlace;
    float flyToObjectiveSpeed = 1;
    /// After its last melt the flight is due.
    bool isLeaving = false;
    Ref<ClipPlayer> clips;
    Ref<SnowDestroyEffect> snowDestroyEffect;
};
