#pragma once

#include "engine/render/Compositor.h"
#include "engine/world/Component.h"

/// Draws just before or after the camera on its object does, while it is enabled.
class CameraEffect : public Component {
public:
    virtual void BeforeCamera(Compositor& /*compositor*/) {}
    virtual void AfterCamera(Compositor& /*compositor*/) {}
};

/// Reworks the picture as the camera on its object has left it, that of the cameras before included.
class ImageEffect : public CameraEffect {
public:
    void AfterCamera(Compositor& compositor) final;

protected:
    virtual void Rework(Compositor& compositor, const TextureRef& source, const TextureRef& destination) = 0;
};
