/*
 * Chooses a set of material pairs by the current theme and looks materials up in it. NormalTile
 * asks for the set as it wakes and passes each of its model's materials through GetMaterialSwap.
 */
#include "board/tiles/MaterialSwapper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "scenes/BrimoraBlackboard.h"

REGISTER_TYPE(MaterialSwapperConfig, Component);
REGISTER_TYPE(MaterialSwapper, Component);
REGISTER_TYPE(SpecialEventMaterialSwapper, MaterialSwapper);

void MaterialSwapperConfig::MaterialSwapperFromTo::Describe(TypeBuilder<MaterialSwapperFromTo>& type) {
    type.Field("from", &MaterialSwapperFromTo::from).Field("to", &MaterialSwapperFromTo::to);
}

void MaterialSwapperConfig::Describe(TypeBuilder<MaterialSwapperConfig>& type) {
    type.Field("config", &MaterialSwapperConfig::config);
}

AssetRef<Material> MaterialSwapperConfig::GetMaterialSwap(const AssetRef<Material>& material) const {
    // The result is not looked up again: with pairs A to B and B to C, A gives B.
    const auto pair = std::ranges::find(config, material, &MaterialSwapperFromTo::from);
    return pair == config.end() ? material : pair->to;
}

void MaterialSwapper::Describe(TypeBuilder<MaterialSwapper>& type) {
    type.Field("WinterConfig", &MaterialSwapper::winterConfig).Field("SummerConfig", &MaterialSwapper::summerConfig);
}

Ref<MaterialSwapperConfig> MaterialSwapper::Config() const {
    // The theme is read at each call, and the chosen config may be unset, so callers must check
    // for null.
    return BrimoraBlackboard::UseSummerTheme() ? summerConfig : winterConfig;
}
