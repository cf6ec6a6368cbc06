#pragma once

#include <span>

#include "engine/render/Camera.h"

/// Framing a target with a camera.
namespace CameraHelper {

/// How far up from the target the middle of its outline appears.
Vec3 ComputeTargetCenteredVerticalOffset(Vec3 targetPosition, std::span<const Vec3> targetBoundaries,
                                         Vec3 cameraPosition, const Camera& camera);
/// The camera's offset from the target that brings the outermost point to the edge of the view.
Vec3 ComputeZoomOut(Vec3 targetPosition, std::span<const Vec3> targetBoundaries, Vec3 cameraPosition,
                    const Camera& camera);
/// True for every screen that is no wider than about 4:3.
bool IsAspectRatio4_3();

}  // namespace CameraHelper
