#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"

class Material;

/// The materials that one season puts in the place of others.
class MaterialSwapperConfig : public Component {
public:
    struct MaterialSwapperFromTo {
        static void Describe(TypeBuilder<MaterialSwapperFromTo>& type);

        AssetRef<Material> from;
        AssetRef<Material> to;
    };

    static void Describe(TypeBuilder<MaterialSwapperConfig>& type);

    /// By the first pair that names it; the material itself if none does.
    AssetRef<Material> GetMaterialSwap(const AssetRef<Material>& material) const;

private:
    std::vector<MaterialSwapperFromTo> config;
};

/// Dresses the tiles of its scene for the season.
class MaterialSwapper : public Component {
public:
    static void Describe(TypeBuilder<MaterialSwapper>& type);
    /// None in a scene without one.
    static Ref<MaterialSwapper> Instance() { return instance; }

    virtual Ref<MaterialSwapperConfig> Config() const;

protected:
    void OnWake() override { instance = this; }

private:
    static inline Ref<MaterialSwapper> instance;

    Ref<MaterialSwapperConfig> winterConfig;
    Ref<MaterialSwapperConfig> summerConfig;
};

/// The swapper of special events. No event has materials of its own, so it removes its object as it wakes.
class SpecialEventMaterialSwapper : public MaterialSwapper {
public:
    Ref<MaterialSwapperConfig> Config() const override { return nullptr; }

private:
    void OnWake() override { Object().Destroy(); }
};
