#pragma once

#include "features/kit/BlockerTile.h"

class Animator;

/// A flower trapped in stone, which cracks with each hit and each match beside it until it breaks open.
class StoneTrapperTile : public BlockerTile {
public:
    /// As its object goes, for whatever reason but the level's end.
    static inline Event<StoneTrapperTile&> OnStoneTileDestroy;

    static void Describe(TypeBuilder<StoneTrapperTile>& type);

    int NumLayers() const { return currentNumberOfLayers; }
    /// Kept between 0 and `numberOfLayers`. At 0 the trap breaks open, which does not hit its cell.
    void SetNumLayers(int value);

    bool PreDestroy() override;
    /// Its goal goes by `OnStoneTileDestroy`.
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnNeighborMatched() override { SetNumLayers(currentNumberOfLayers - 1); }
    void ShowCrack();
    Routine BreakOpen();

    int numberOfLayers = 3;
    int currentNumberOfLayers = 0;
    std::string tileHitAnimationTrigger = "tileHit";
    float delayBeforeTileDestruction = 0.35f;
    /// By the layers left, from none.
    std::vector<AssetRef<Material>> layerMaterials;
    Ref<Animator> animator;
};
