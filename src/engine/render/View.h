#pragma once

#include "engine/base/Math.h"

/// The point of view of one camera, or of the overlay, while it is drawn.
struct View {
    Mat4 viewProjection{1};
    glm::ivec4 pixels{};  ///< x, y, width and height within the target.
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};
