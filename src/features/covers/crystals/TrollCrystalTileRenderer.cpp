/*
 * Shows a crystal's charge by switching materials, glows and idle shines. SetMaterialColor has to
 * find an entry first, since lighting, resetting and flashing do nothing without one. The crystal,
 * glow and shine lists run in parallel: index i in each belongs to the same small crystal.
 * Lighting only ever adds, and going back to dark takes ResetNumLayers.
 */
#include "features/covers/crystals/TrollCrystalTileRenderer.h"

#include "core/visual/tools/ProjectHelpers.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(TrollCrystalTileRenderer, Component);

void TrollCrystalTileRenderer::TileMaterialColor::Describe(TypeBuilder<TileMaterialColor>& type) {
    type.Field("type", &TileMaterialColor::type)
        .Field("matOff", &TileMaterialColor::matOff)
        .Field("matOn", &TileMaterialColor::matOn)
        .Field("matDetail", &TileMaterialColor::matDetail)
        .Field("tintColor", &TileMaterialColor::tintColor);
}

void TrollCrystalTileRenderer::Describe(TypeBuilder<TrollCrystalTileRenderer>& type) {
    type.Field("colors", &TrollCrystalTileRenderer::colors)
        .Field("crystalsOrdered", &TrollCrystalTileRenderer::crystalsOrdered)
        .Field("crystalDetails", &TrollCrystalTileRenderer::crystalDetails)
        .Field("glowOrdered", &TrollCrystalTileRenderer::glowOrdered)
        .Field("animShineOrdered", &TrollCrystalTileRenderer::animShineOrdered)
        .Field("trailPrefab", &TrollCrystalTileRenderer::trailPrefab)
        .Field("destroyShinePrefab", &TrollCrystalTileRenderer::destroyShinePrefab);
}

void TrollCrystalTileRenderer::SetMaterialColor(TileColorType color) {
    // Searches by the entry's type, whereas TintOf goes by position, so the two agree only while
    // the list stays in colour order.
    const auto entry = std::ranges::find(colors, color, &TileMaterialColor::type);
    if (entry == colors.end()) return;
    materialColor = *entry;
    for (const Ref<Renderer>& detail : crystalDetails) {
        if (detail) detail->SetMaterial(materialColor->matDetail);
    }
    ResetNumLayers();
}

void TrollCrystalTileRenderer::SetNumLayers(int lit) {
    if (!materialColor) return;
    // Caps the count at the crystals there are. With 2 lit out of 5, indices 0 and 1 change and
    // the other three keep their state; a lower count than before darkens nothing.
    const int count = std::min<int>(lit, std::ssize(crystalsOrdered));
    for (int i = 0; i < count; ++i) {
        crystalsOrdered[i]->SetMaterial(materialColor->matOn);
        if (i < std::ssize(glowOrdered)) glowOrdered[i]->SetActive(true);
        if (i < std::ssize(animShineOrdered)) animShineOrdered[i]->SetActive(false);
    }
}

void TrollCrystalTileRenderer::ResetNumLayers() {
    if (!materialColor) return;
    for (const Ref<Renderer>& crystal : crystalsOrdered) crystal->SetMaterial(materialColor->matOff);
    for (const Ref<SceneObject>& glow : glowOrdered) glow->SetActive(false);
    for (const Ref<SceneObject>& shine : animShineOrdered) shine->SetActive(true);
}

int TrollCrystalTileRenderer::NumLit() const {
    // Reads the glows' own active flags rather than a stored count, so it follows what was last
    // switched on, even while a discharge has already refilled the tile's layers.
    return static_cast<int>(
        std::ranges::count_if(glowOrdered, [](const Ref<SceneObject>& glow) { return glow->IsActiveSelf(); }));
}

Color TrollCrystalTileRenderer::TintOf(TileColorType color) const {
    // The colour with value 1 uses entry 0. Value 0 gives -1 and so white, as does a value beyond
    // the list.
    const int index = static_cast<int>(color) - 1;
    return index >= 0 && index < std::ssize(colors) ? colors[index].tintColor : Colors::white;
}

void TrollCrystalTileRenderer::AnimHit(int numLayer) {
    // The argument is the number of crystals left dark, so only the hit that lights the last one
    // gets past this test.
    if (numLayer != 0 || !destroyShinePrefab || !materialColor) return;
    const Ref<SceneObject> flash = ProjectHelpers::InstantiateOnParent(destroyShinePrefab, Object());
    flash->SetLocalPosition(flash->LocalPosition() + Vec3{0, 0, -1.5f});
    const Color tint = TintOf(materialColor->type);
    for (const Ref<Renderer>& part : flash->GetComponentsInChildren<Renderer>()) part->SetTint(tint);
    // The flash is a separate object under this one and removes itself after 4 seconds; nothing
    // here keeps a reference to it.
    flash->DestroyAfter(4);
}
