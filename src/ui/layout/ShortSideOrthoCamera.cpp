/*
 * Takes half the view's height as the size: an aspect of 0.5 gives 2, any landscape screen 1.
 */
#include "ui/layout/ShortSideOrthoCamera.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(ShortSideOrthoCamera, Component);

void ShortSideOrthoCamera::HandleOnOrientationChanged() {
    GetComponent<Camera>()->orthographicSize = std::max(1.0f, 1 / Screen::Aspect());
}
