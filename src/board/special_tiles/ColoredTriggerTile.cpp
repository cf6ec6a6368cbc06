/*
 * Gives a special tile the look of its colour and breaks it into fragments when it is destroyed.
 * UpdateMaterial looks up the current colour in each list and passes on what it finds, so it has
 * to run again after a colour change. BreakIntoFragments is for derived tiles to call as they
 * fire, and takes its lifetime from destroyEffect if that is set.
 */
#include "board/special_tiles/ColoredTriggerTile.h"

#include "board/tiles/TileDestroyEffect.h"
#include "core/visual/effects/ParticleSetter.h"
#include "engine/Engine.h"

REGISTER_TYPE(ColoredTriggerTile, TriggerTile);

void ColoredTriggerTile::EffectInfo::Describe(TypeBuilder<EffectInfo>& type) {
    type.Field("color", &EffectInfo::color)
        .Field("gradient", &EffectInfo::gradient)
        .Field("sprite", &EffectInfo::sprite);
}

void ColoredTriggerTile::Describe(TypeBuilder<ColoredTriggerTile>& type) {
    type.Field("coloredMaterials", &ColoredTriggerTile::coloredMaterials)
        .Field("specialRenderer", &ColoredTriggerTile::specialRenderer)
        .Field("specialMaterials", &ColoredTriggerTile::specialMaterials)
        .Field("middleGlow", &ColoredTriggerTile::middleGlow)
        .Field("effectInfos", &ColoredTriggerTile::effectInfos)
        .Field("FreezeEffectTemplateArray", &ColoredTriggerTile::freezeEffectTemplateArray)
        .Field("EffectBreakFragmentsTemplate", &ColoredTriggerTile::effectBreakFragmentsTemplate)
        .Field("FreezeDestroyMaterialArray", &ColoredTriggerTile::freezeDestroyMaterialArray);
}

void ColoredTriggerTile::UpdateRendererMaterial(const Ref<Renderer>& renderer, const AssetRef<Material>* material) {
    if (renderer && material) renderer->SetMaterial(*material);
}

void ColoredTriggerTile::UpdateMaterial() {
    UpdateRendererMaterial(tileModelRenderer, EntryForColor(coloredMaterials, TileColor()));
    UpdateRendererMaterial(specialRenderer, EntryForColor(specialMaterials, TileColor()));
    // Changes only the template; a freeze effect that already exists isn't touched here.
    if (const auto* freeze = EntryForColor(freezeEffectTemplateArray, TileColor())) freezeEffectTemplate = *freeze;
    if (const EffectInfo* info = EntryForColor(effectInfos, TileColor())) ApplyEffectInfo(*info);
    // Swapper and event come last, so both work on the materials chosen above.
    ChangeMaterialByMaterialSwapper();
    RaiseMaterialChangedEvent();
}

void ColoredTriggerTile::ApplyEffectInfo(const EffectInfo& info) {
    if (middleGlow) middleGlow->sprite = info.sprite;
    // Inactive children are included, so particles that are switched on later already have the
    // right colours.
    for (const Ref<ParticleSetter>& setter : GetComponentsInChildren<ParticleSetter>(Search::IncludeInactive)) {
        setter->SetInfo(info.color, info.gradient);
    }
}

void ColoredTriggerTile::BreakIntoFragments() {
    if (!effectBreakFragmentsTemplate) return;
    const auto fragments =
        Instantiate(effectBreakFragmentsTemplate, {.parent = Object().Parent(), .position = WorldPosition()})
            ->GetComponent<TileDestroyEffect>();
    // The fragments' own lifeTime is used only when there is no destroyEffect.
    fragments->Object().DestroyAfter((destroyEffect ? *destroyEffect : *fragments).lifeTime);
    if (IsBrimora()) {
        freezeEffect->Destroy();
        // Without an entry for the colour, the fragments keep their template's material.
        if (const auto* frozen = EntryForColor(freezeDestroyMaterialArray, TileColor()))
            fragments->UpdateMaterial(*frozen);
    } else {
        fragments->UpdateMaterial(TileColor());
    }
    // Hides the model but keeps the object, because the tile's routines may still be running, as a
    // line destroyer's are.
    if (tileModelRenderer) tileModelRenderer->SetEnabled(false);
}
