/*
 * Looks up a tile colour by its enum name in a configured list and puts the two materials found
 * there on the effect's two models.
 */
#include "features/covers/freezer/FreezeEffectMaterialPicker.h"

#include <algorithm>

#include "engine/Engine.h"

REGISTER_TYPE(FreezeEffectMaterialPicker, Component);

void FreezeEffectMaterialPicker::FreezeColor::Describe(TypeBuilder<FreezeColor>& type) {
    type.Field("name", &FreezeColor::name)
        .Field("normalMat", &FreezeColor::normalMat)
        .Field("cutoffMat", &FreezeColor::cutoffMat);
}

void FreezeEffectMaterialPicker::Describe(TypeBuilder<FreezeEffectMaterialPicker>& type) {
    type.Field("normalModel", &FreezeEffectMaterialPicker::normalModel)
        .Field("cutoffModel", &FreezeEffectMaterialPicker::cutoffModel)
        .Field("freezeEffectMaterials", &FreezeEffectMaterialPicker::freezeEffectMaterials);
}

void FreezeEffectMaterialPicker::AssignMaterialsForColor(TileColorType colorType) {
    // The name must match the enum's spelling exactly, and of two entries with the same name the
    // first is used. Both materials come from one entry, so the models change together.
    const auto entry = std::ranges::find(freezeEffectMaterials, EnumName(colorType), &FreezeColor::name);
    if (entry == freezeEffectMaterials.end()) return;
    normalModel->SetMaterial(entry->normalMat);
    cutoffModel->SetMaterial(entry->cutoffMat);
}
