#pragma once

#include "board/tiles/NormalTile.h"

/// A gem held in ice: it matches where it stands, and a match or a hit breaks the ice and leaves the plain gem.
class LockedTile : public NormalTile {
public:
    static inline Event<LockedTile&> OnLockedTileDestroyed;

    static void Describe(TypeBuilder<LockedTile>& type);

    void UpdateMaterial() override;
    void ShowStartAnim() override;
    void TileDestroy(bool useEffect) override;
    /// The gem counts when it goes itself.
    bool CountsForGoals() const override { return false; }

    bool spawnUnlockedTile = true;

private:
    /// Unless its match leaves a special tile here.
    void SpawnUnlockedTile();

    /// From red to purple.
    std::vector<AssetRef<Material>> coloredMaterials;
    Ref<SceneObject> prefabIceDestroyEffect;
};
