#pragma once

#include "board/tiles/TriggerTile.h"
#include "engine/render/SpriteRenderer.h"

/// A special tile with one template for all colours, whose lists hold a look for each, from red to purple.
class ColoredTriggerTile : public TriggerTile {
public:
    /// The colouring of the tile's glow and particles.
    struct EffectInfo {
        static void Describe(TypeBuilder<EffectInfo>& type);

        Color color;
        Gradient gradient;
        AssetRef<Sprite> sprite;
    };

    static void Describe(TypeBuilder<ColoredTriggerTile>& type);

    /// What a list has no entry for stays as it is.
    void UpdateMaterial() override;

protected:
    /// Does nothing without the renderer or the material.
    static void UpdateRendererMaterial(const Ref<Renderer>& renderer, const AssetRef<Material>* material);

    /// Shows fragments in the place of the model, and of its freeze effect if it has one.
    void BreakIntoFragments();

    std::vector<AssetRef<Material>> coloredMaterials;

private:
    void ApplyEffectInfo(const EffectInfo& info);

    Ref<Renderer> specialRenderer;
    std::vector<AssetRef<Material>> specialMaterials;
    Ref<SpriteRenderer> middleGlow;
    std::vector<EffectInfo> effectInfos;
    std::vector<Ref<SceneObject>> freezeEffectTemplateArray;
    Ref<SceneObject> effectBreakFragmentsTemplate;
    std::vector<AssetRef<Material>> freezeDestroyMaterialArray;
};
