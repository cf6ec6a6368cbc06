#pragma once

#include "board/tiles/NormalTile.h"
#include "features/kit/TileAnswers.h"

class Animator;
class Material;
class ParticleSystem;
class Renderer;

/// A flower of stacked coloured layers that matches in the colour of its top layer; each match or hit takes the top
/// layer off, and the flower is gone with its last.
class RainbowFlowerTile : public NormalTile, public HitPoints, public RemovableTile {
public:
    static void Describe(TypeBuilder<RainbowFlowerTile>& type);

    /// At every layer lost, the last included.
    static inline Event<RainbowFlowerTile&> OnRainbowFlowerTileRemoveLayer;
    /// Once the next layer is on top, in its colour.
    static inline Event<RainbowFlowerTile&> OnRainbowFlowerTileChangedColor;
    /// As its last layer goes.
    static inline Event<RainbowFlowerTile&> OnRainbowFlowerTileDestroy;

    /// Draws the layers' colours under the present one, no two in a row alike, and shows them.
    void InitRainbowFlowerColors();
    int HP() const override { return currentHP; }
    /// The layers left; each write that lowers them takes one off, and 0 destroys the flower.
    void SetHP(int value) override;
    /// The layers that it started with.
    int MaxHP() const override { return numLayers; }
    int NumLayers() const { return numLayers; }
    const std::vector<TileColorType>& LayersColors() const { return layersColors; }
    bool IsRemovingLayer() const { return isRemovingLayer; }
    void TryRemoveLayer();
    /// Takes every layer left once a removal under way has ended.
    void TotalDestroy() override;
    Routine TotalDestroyTask();

    void TakeSpawnColor(TileColorType spawnColor) override;
    /// Takes a layer and refuses: the ordinary destroy never removes the flower.
    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    int NumHitsToReceive() const override { return currentHP; }
    bool Freeze() override;
    /// Its goal counts the layers that fly to it; any colour counts.
    bool CountsForGoals() const override { return false; }
    bool CountsAsAnyColor() const override { return true; }
    void UpdateMaterial() override { UpdateMaterials(); }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine TryRemoveLayerWithDelay();
    Routine RemoveLayer();
    Routine ResetMatchCountNextFrame();
    void DestroyRainbowFlowerTile();
    void UpdateMaterials();
    void CacheMeshes();
    /// The colour of generic colour k, drawn again among the others while it repeats the layer above.
    TileColorType DrawLayerColor(int layer) const;
    void RaiseOnRainbowFlowerTileRemoveLayer() { OnRainbowFlowerTileRemoveLayer.Raise(*this); }
    void RaiseOnRainbowFlowerTileChangedColor() { OnRainbowFlowerTileChangedColor.Raise(*this); }
    void RaiseOnRainbowFlowerTileDestroy() { OnRainbowFlowerTileDestroy.Raise(*this); }

    int currentHP = 0;
    std::vector<TileColorType> layersColors;
    int numLayers = 0;
    bool isRemovingLayer = false;
    bool isRainbowFlowerBrimora = false;
    /// The renderer of each layer, whose tint is its colour.
    std::vector<Ref<Renderer>> meshInstances;
    std::vector<Color> colors;
    /// By colour, from red.
    std::vector<Color> flowerColors;
    AssetRef<Material> materialNormal;
    AssetRef<Material> materialFrost;
    std::vector<AssetRef<Material>> petalsMaterialArray;
    /// Top layer first.
    std::vector<Ref<SceneObject>> layers;
    Ref<Animator> animatorPetals;
    std::string petalsTriggerName = "DestroyPetals";
    Ref<ParticleSystem> effectPetalsMid;
    Ref<ParticleSystem> effectPetalsEnd;
    /// A generic colour for each layer from the top; the others are drawn.
    std::vector<int> initialColorsIndices;
    int unstableLockCounter = 0;
    /// The gem of the top colour, which the model shows at the flower's heart so that its colour has a shape too; by
    /// colour, from red.
    std::vector<AssetRef<Material>> heartMaterials;
    AssetRef<Material> frostedLayers;
};
