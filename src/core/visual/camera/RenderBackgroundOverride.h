#pragma once

#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"

/// One link in a chain of cameras that each draw over the picture of the one before.
class RenderBackgroundOverride : public CameraEffect {
public:
    static void Describe(TypeBuilder<RenderBackgroundOverride>& type);

    void LinkCamera(const Ref<Camera>& prevCamera);
    void RenderFullscreenQuad(Compositor& compositor) const;

    void BeforeCamera(Compositor& compositor) override;
    void AfterCamera(Compositor& compositor) override;

    AssetRef<Material> frameMaterial;
    Ref<Camera> previousCamera;
    bool isLastCamera = false;
};
