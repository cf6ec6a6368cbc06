/*
 * Reports how long the merged effect's clips take and puts one material on all its dynamic
 * renderers, chosen by tile colour or given directly.
 */
#include "board/effects/CrossBombCombineVisualEffect.h"

#include "engine/Engine.h"

REGISTER_TYPE(CrossBombCombineVisualEffect, VisualEffect);

void CrossBombCombineVisualEffect::Describe(TypeBuilder<CrossBombCombineVisualEffect>& type) {
    type.Field("runningAnims", &CrossBombCombineVisualEffect::runningAnims)
        .Field("tileColorMaterials", &CrossBombCombineVisualEffect::tileColorMaterials)
        .Field("dynamicRenderers", &CrossBombCombineVisualEffect::dynamicRenderers);
}

float CrossBombCombineVisualEffect::TotalAnimTime() const {
    float seconds = 0;
    // A sum, not the longest: clips of 0.4 and 0.6 seconds give 1.
    for (const Ref<ClipPlayer>& player : runningAnims) seconds += player->Length();
    return seconds;
}

void CrossBombCombineVisualEffect::UpdateMaterial(TileColorType tileColor) {
    const AssetRef<Material>* material = EntryForColor(tileColorMaterials, tileColor);
    // A colour without an entry passes an empty reference on to the renderers, rather than keeping
    // their old material.
    UpdateMaterial(material ? *material : AssetRef<Material>());
}

void CrossBombCombineVisualEffect::UpdateMaterial(const AssetRef<Material>& material) {
    for (const Ref<Renderer>& renderer : dynamicRenderers) renderer->SetMaterial(material);
}
