#pragma once

#include "board/level_text/LayoutValue.h"
#include "features/kit/BlockerTile.h"
#include "features/kit/TileAnswers.h"

class ClipPlayer;

/// A block of one to five layers of snow, which loses one for each hit and each match beside it.
class SnowTile : public BlockerTile, public TileLayers {
public:
    /// With its first layers in place.
    static inline Event<SnowTile&> OnSnowTileInit;
    /// A layer other than the last has gone; the last counts as the tile's destruction.
    static inline Event<SnowTile&> OnSnowWinDestroyCondition;
    static inline Event<SnowTile&> OnSnowTileLayerBeginDestroy;
    static inline Event<SnowTile&> OnSnowTileLayerBeginGrow;

    static void Describe(TypeBuilder<SnowTile>& type);
    /// 0 for a value of the layout that is no snow.
    static int LayersOf(LayoutValue value);

    int NumLayers() const override { return numberOfSnowLayers; }
    /// Kept between 0 and `materialArraySize`. A tile that has come down to 0 takes no further change.
    void SetNumLayers(int value) override;
    /// Has all layers but one counted as cleared, for a tile that is about to be replaced.
    void ChocoDestroy() override;
    void RaiseOnSnowTileLayerBeginGrow() override { OnSnowTileLayerBeginGrow.Raise(*this); }

    void InitComponent() override;
    void ShowStartAnim() override;
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override { BaseTileDestroyCall(false); }
    /// The last break may be queued behind another clip, and the turn must wait for it.
    bool HoldsSettle() const override { return numberOfSnowLayers == 0; }
    bool IsColorBombTarget() const override { return false; }

    /// To be set directly only before the tile is initialised.
    int numberOfSnowLayers = 1;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    enum ClipIndex { BreakClip, SettleClip, GrowClip };

    void OnNeighborMatched() override { SetNumLayers(numberOfSnowLayers - 1); }
    /// The break clip must call this, or the tile never leaves.
    Routine PlayDestroyAnimation();
    void SpawnBurst();
    /// Called by the grow clip.
    void OnSnowAnimGrow();
    const AssetRef<Material>& LayerMaterial() const { return materialArray.at(numberOfSnowLayers - 1); }

    /// With 1, 2, 3 ... appended, the names of the materials for that many layers.
    std::string resourcePath = "tile_snowcube_mat";
    int materialArraySize = 5;
    std::vector<AssetRef<Material>> materialArray;
    /// In the order of `ClipIndex`.
    std::vector<std::string> animationClipNames;
    Ref<ClipPlayer> clips;
    Ref<SceneObject> snowDestroyPrefab;
    Vec3 snowDestroyEffectOffset{0, 0, -7};
    /// If set, it fades in whenever the tile is enabled.
    Ref<Renderer> tileRenderer;
    float fadeTime = 1;
};
