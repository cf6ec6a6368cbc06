/*
 * Dresses the model in the material of the layer that breaks and plays the object's clip.
 */
#include "features/kit/SnowDestroyEffect.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(SnowDestroyEffect, TileDestroyEffect);

void SnowDestroyEffect::Describe(TypeBuilder<SnowDestroyEffect>& type) {
    type.Field("cachedModelRenderer", &SnowDestroyEffect::cachedModelRenderer);
}

// Needs `cachedModelRenderer` to be set and a ClipPlayer on the same object.
void SnowDestroyEffect::ShowLayer(const AssetRef<Material>& material) {
    cachedModelRenderer->SetMaterial(material);
    GetComponent<ClipPlayer>()->Play();
}

void SnowDestroyEffect::HideRenderer() { cachedModelRenderer->SetEnabled(false); }
