/*
 * Puts one material on a list of renderers, picked by colour or given directly. The colour form
 * hands over to the other, so an empty entry in the list also changes nothing.
 */
#include "board/tiles/TileDestroyEffect.h"

#include "engine/Engine.h"

REGISTER_TYPE(TileDestroyEffect, DestroyEffect);

void TileDestroyEffect::Describe(TypeBuilder<TileDestroyEffect>& type) {
    type.Field("coloredMaterials", &TileDestroyEffect::coloredMaterials)
        .Field("renderersForMaterialUpdate", &TileDestroyEffect::renderersForMaterialUpdate);
}

void TileDestroyEffect::UpdateMaterial(TileColorType tileColor) {
    // Red is number 1 and takes entry 0, so with four materials Orange, number 5, finds none.
    if (const AssetRef<Material>* material = EntryForColor(coloredMaterials, tileColor)) UpdateMaterial(*material);
}

void TileDestroyEffect::UpdateMaterial(const AssetRef<Material>& newMaterial) {
    if (!newMaterial) return;
    for (const Ref<Renderer>& renderer : renderersForMaterialUpdate) renderer->SetMaterial(newMaterial);
    lastSelectedMaterial = newMaterial;
}
