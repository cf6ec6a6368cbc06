/*
 * Writes the current fade into a material and draws it over the full screen after the camera.
 * OnStart has to run first, since AfterCamera draws nothing until the property name is stored.
 */
#include "core/visual/camera/CameraFade.h"

#include "engine/Engine.h"

REGISTER_TYPE(CameraFade, CameraEffect);

void CameraFade::Describe(TypeBuilder<CameraFade>& type) {
    type.Field("fadePercentage", &CameraFade::fadePercentage)
        .Field("fadeColor", &CameraFade::fadeColor)
        .Field("material", &CameraFade::material);
}

void CameraFade::AfterCamera(Compositor& compositor) {
    if (!material || fadeId.empty()) return;
    SetMaterialFadeValue(fadeId, fadePercentage);
    compositor.DrawFullScreen(*material);
}

void CameraFade::SetMaterialFadeValue(const std::string& property, float fade) {
    if (material) material->SetFloat(property, fade);
}

void CameraFade::OnStart() {
    fadeId = GetFadeID();
    // One pixel of fadeColor covers the whole screen. It is made once, so a later change of
    // fadeColor does not reach it.
    if (material) material->SetTexture(Material::mainTexture, Texture::Create(Bitmap(1, 1, Pixel::From(fadeColor))));
}
