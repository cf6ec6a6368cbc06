/*
 * Draws frameMaterial over the full screen before its camera if there is a previous one, and after
 * its camera if it is the last. A link that is both draws it twice. LinkCamera sets the previous
 * camera and may replace the material.
 */
#include "core/visual/camera/RenderBackgroundOverride.h"

#include "engine/Engine.h"

REGISTER_TYPE(RenderBackgroundOverride, CameraEffect);

void RenderBackgroundOverride::Describe(TypeBuilder<RenderBackgroundOverride>& type) {
    type.Field("frameMaterial", &RenderBackgroundOverride::frameMaterial)
        .Field("previousCamera", &RenderBackgroundOverride::previousCamera)
        .Field("isLastCamera", &RenderBackgroundOverride::isLastCamera);
}

void RenderBackgroundOverride::LinkCamera(const Ref<Camera>& prevCamera) {
    previousCamera = prevCamera;
    // The material is replaced only if the previous camera carries this component too; otherwise
    // the one already set stays in use.
    if (!previousCamera || !previousCamera->GetComponent<RenderBackgroundOverride>()) return;
    frameMaterial = Material::Create("Unlit/Texture");
    // Reads this camera's own target at the moment of linking, so the target has to be chosen
    // before LinkCamera is called.
    frameMaterial->SetTexture(Material::mainTexture, GetComponent<Camera>()->target);
}

void RenderBackgroundOverride::RenderFullscreenQuad(Compositor& compositor) const {
    if (frameMaterial) compositor.DrawFullScreen(*frameMaterial);
}

void RenderBackgroundOverride::BeforeCamera(Compositor& compositor) {
    if (previousCamera) RenderFullscreenQuad(compositor);
}

void RenderBackgroundOverride::AfterCamera(Compositor& compositor) {
    if (isLastCamera) RenderFullscreenQuad(compositor);
}
