#pragma once

#include <map>
#include <string>

#include "board/effects/TileBreakEffectController.h"

/// Keeps one burst of fragments for each tile material, which every tile of that material shares.
class GameObjectsPool : public Component {
public:
    static void Describe(TypeBuilder<GameObjectsPool>& type);
    static Ref<GameObjectsPool> Instance() { return instance; }
    static bool IsLowRes();

    /// None, with an error, for a material that is not in the pool.
    Ref<TileBreakEffectController> FindBurst(const Material& material) const;

private:
    void OnWake() override;

    static inline Ref<GameObjectsPool> instance;
    Ref<SceneObject> tileBreakEffectTemplate;
    std::vector<AssetRef<Material>> tileBreakEffectMaterials;
    // For slow devices; the materials are in the same order.
    Ref<SceneObject> lowTileBreakEffectTemplate;
    std::vector<AssetRef<Material>> lowTileBreakEffectMaterials;
    /// By the names of `tileBreakEffectMaterials`, whichever variant is in use.
    std::map<std::string, Ref<TileBreakEffectController>> objectsPool;
};
