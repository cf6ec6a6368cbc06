#pragma once

#include "engine/render/Compositor.h"
#include "engine/world/Component.h"

/// Draws just before or after the camera on its object does, while it is enabled.
class CameraEffect : public Component {
public:
    virtual void BeforeCamera(Compositor& /*compositor*/) {}
    virtual void AfterCamera(Compositor& /*compositor*/) {}
};

/// Has the camera on its object draw onto a layer of its own, cleared to its background, and lays that layer over
/// the picture of the cameras before it. Only one such effect of a camera is used, the first enabled.
class LayerEffect : public CameraEffect {
public:
    /// `compositor.Lay` is the plain way; the layer is premultiplied.
    virtual void Compose(Compositor& compositor, const TextureRef& layer) = 0;
    /// While true, `Compose` would lay nothing of the layer, whatever it holds: then it is neither painted afresh nor
    /// laid.
    virtual bool HidesLayer() const { return false; }
};

/// Reworks the picture as the camera on its object has left it, that of the cameras before included.
class ImageEffect : public CameraEffect {
public:
    void AfterCamera(Compositor& compositor) final;

protected:
    virtual void Rework(Compositor& compositor, const TextureRef& source, const TextureRef& destination) = 0;
};
