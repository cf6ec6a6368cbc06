#pragma once

#include "engine/render/Camera.h"

/// What an orthographic camera sees, in world units around its position.
namespace CameraExtensions {

inline Bounds OrthographicBounds(const Camera& camera) {
    const float height = 2 * camera.orthographicSize;
    return {camera.Object().Position(), Vec3(height * camera.Aspect(), height, 0)};
}

inline Rect OrthographicRect(const Camera& camera) {
    const Bounds bounds = OrthographicBounds(camera);
    return Rect::FromCorners(bounds.Min(), bounds.Max());
}

}  // namespace CameraExtensions
