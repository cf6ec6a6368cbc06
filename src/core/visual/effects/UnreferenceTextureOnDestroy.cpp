/*
 * Clears the camera's target on destruction; without a camera beside it, nothing happens.
 */
#include "core/visual/effects/UnreferenceTextureOnDestroy.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(UnreferenceTextureOnDestroy, Component);

void UnreferenceTextureOnDestroy::OnDestroy() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->target = nullptr;
}
