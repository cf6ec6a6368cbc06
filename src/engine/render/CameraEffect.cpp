/*
 * Registers the effect types and runs an image effect from a copy back into the target.
 */
#include "engine/render/CameraEffect.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(CameraEffect, Component);
REGISTER_TYPE(ImageEffect, CameraEffect);
REGISTER_TYPE(LayerEffect, CameraEffect);

void ImageEffect::AfterCamera(Compositor& compositor) {
    const TextureRef source = compositor.Temporary(compositor.Target()->Width(), compositor.Target()->Height());
    // OpenGL leaves reading a texture while drawing into it undefined.
    compositor.Copy(compositor.Target(), source);
    Rework(compositor, source, compositor.Target());
}
