/*
 * Lays the camera's layer through a material whose fade is written anew before each laying.
 * OnEnable first checks the material and the support for the effect, and logs and disables the
 * component if either is lacking. Derived classes can replace the property, the check, the reset
 * and the split into parts.
 */
#include "core/visual/camera/ImageEffectFadeBase.h"

#include "engine/Engine.h"

REGISTER_TYPE(ImageEffectFadeBase, LayerEffect);

void ImageEffectFadeBase::Describe(TypeBuilder<ImageEffectFadeBase>& type) {
    type.Field("fadePercentage", &ImageEffectFadeBase::fadePercentage)
        .Field("material", &ImageEffectFadeBase::material);
}

void ImageEffectFadeBase::OnEnable() {
    // Has to come before IsCompatible, which by default tests this camera.
    camera = GetComponent<Camera>();
    if (!material) {
        Log::Warning("ImageEffectFade does not have a material.");
        SetEnabled(false);
    } else if (!IsCompatible()) {
        Log::Warning("Image effect is not supported on this platform.");
        SetEnabled(false);
    } else {
        // Stored before the reset, which by default writes through this name.
        fadeID = GetFadeID();
        ResetMaterialValues();
    }
}

void ImageEffectFadeBase::SetMaterialFadeValue(const std::string& property, float fade) {
    if (material) material->SetFloat(property, fade);
}

void ImageEffectFadeBase::Compose(Compositor& compositor, const TextureRef& layer) {
    SetMaterialFadeValue(fadeID, fadePercentage);
    const TextureRef& target = compositor.Target();
    // Asked only after the fade is written, because ImageEffectGameFade works out its parts from
    // the texture offset that the fade sets. Without parts, the whole layer goes through the
    // shader.
    const std::optional<Compositor::LayingParts> parts =
        laysPartsApart ? PartsLaid({target->Width(), target->Height()}) : std::nullopt;
    if (parts) {
        compositor.Lay(layer, *material, *parts);
    } else {
        compositor.Lay(layer, *material);
    }
}
